#pragma once

#include <QtGlobal>

#include <functional>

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

    // What runs once the user has answered a notice, before it closes; it
    // calls closeBox when done.
    using Answered = std::function<void(std::function<void()> closeBox)>;
    // As showMessage with one OK button, and once the user has answered,
    // answered runs while the box, still shown, waits (a short time at most)
    // for it to call back: for what has to happen while the window the user
    // last used is still there.
    virtual void showNotice(QWidget *parent, const QString &text, MessageIcon icon, const Answered &answered) = 0;

protected:
    Messages() = default;
};
