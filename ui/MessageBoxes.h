#pragma once

class QMessageBox;
class QString;
class QWidget;

// What every message box of the program shares.
namespace MessageBoxes {

// Widens the box, where its text and buttons leave it narrower, until the
// title bar holds the whole title: the window manager cuts a title that does
// not fit, and a short message would leave the program's name cut. Call it
// last before showing the box: setting its icon lays the box out anew.
void fitTitle(QMessageBox *box);

// The width a title bar needs for the title, with its icon and buttons.
int titleBarWidth(const QWidget *window, const QString &title);

} // namespace MessageBoxes
