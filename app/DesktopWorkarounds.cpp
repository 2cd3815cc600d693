#include "DesktopWorkarounds.h"

#include <QGuiApplication>
#include <QTimer>
#include <QWidget>

namespace DesktopWorkarounds {

namespace {

// How long the window manager has to hand the window the keyboard before it
// is shown anew.
constexpr int refocusDelayMs = 250;

} // namespace

void insistOnKeyboard(QWidget *window)
{
    QTimer::singleShot(refocusDelayMs, window, [window] {
        if (!window->isVisible() || QGuiApplication::focusWindow())
            return;
        window->hide();
        window->show();
        window->activateWindow();
    });
}

} // namespace DesktopWorkarounds
