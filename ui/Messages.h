#pragma once

#include <QtGlobal>

class QString;
class QWidget;

enum class MessageIcon { Information, Stop };
enum class MessageButtons { Ok, YesNo }; // Yes is the default of YesNo
enum class MessageAnswer { Ok, Yes, No };

// The program's message boxes, as a window asks for them. How they look is
// MessageBoxes'.
class Messages
{
public:
    Q_DISABLE_COPY_MOVE(Messages)
    virtual ~Messages() = default;

    // Modal box titled with the application title, on the parent window or,
    // without one, on none.
    virtual MessageAnswer showMessage(QWidget *parent, const QString &text, MessageIcon icon,
                                      MessageButtons buttons) = 0;

protected:
    Messages() = default;
};
