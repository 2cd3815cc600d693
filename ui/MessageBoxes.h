#pragma once

#include "Messages.h"

#include <QFont>

#include <functional>
#include <optional>

class QMessageBox;
class QString;
class QUrl;
class QWidget;

// Every message box of the program: titled with its name, its text as plain
// text, Qt's own texts on its buttons (which the caller installs). A box of
// no window of its own (a second start's) is not to be hidden behind a
// window kept on top, the farewell window of the copy running.
namespace MessageBoxes {

// A modal box on the parent window, or on none.
MessageAnswer show(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons);

// A box with one OK button whose answer runs `answered` before the box
// closes (Messages::showNotice).
void showNotice(QWidget *parent, const QString &text, MessageIcon icon, const Messages::Answered &answered);

// No browser took the address: the user is told so, on the window they are
// looking at, with the address shown whole and selectable, so that nothing
// typed for a referral is lost. Returns at once; the box opens once control
// is back in the event loop, never inside the click that asked for the page.
void showUnopenedAddress(const QUrl &url);

// Widens the box, where its text and buttons leave it narrower, until the
// title bar holds the whole title: the window manager cuts a title that does
// not fit, and a short message would leave the program's name cut. Call it
// last before showing the box: setting its icon lays the box out anew.
void fitTitle(QMessageBox *box);

// The width a title bar needs for the title, with its icon and buttons: in
// the desktop's title font where it is known, with a margin where not.
int titleBarWidth(const QWidget *window, const QString &title);

// Where the desktop's title font is learnt: asked each time a box is fitted.
// Without it, or where it answers nothing, the title is measured in Qt's
// guess at that font.
using TitleFontSource = std::function<std::optional<QFont>()>;
void setTitleFontSource(TitleFontSource source);

} // namespace MessageBoxes
