#pragma once

class QWidget;

// What the program does only because a desktop falls short of what it
// promises. Each says when it can go.
namespace DesktopWorkarounds {

// Shown and activated, a window that finds itself without the keyboard a
// moment later is shown anew. A window manager (xfwm4 among them) may grant
// the activation and then, as the window that closed goes, hand the keyboard
// to a window of its own, and take no further request for a window it counts
// as active; shown anew, the window is new to it and gets the keyboard.
// It can go once no supported window manager does this: the desktop test
// (tests/e2e/test_desktop.py) tells, as it waits out this retry.
void insistOnKeyboard(QWidget *window);

} // namespace DesktopWorkarounds
