#include "FixedWindow.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace FixedWindow {

namespace {

constexpr Qt::WindowStates growingStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Qt 6.4's own Wayland title bar, drawn where the compositor leaves the title
// bar to the program (GNOME), offers a maximise button whatever the window's
// hints, and a window maximised at a fixed size only jumps to the screen's
// corner. Such a window is restored at once. This can go once the title
// bars of the Qt the program is built with follow the window's hints.
class GrowingRefusal final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->windowState() & growingStates) {
                // Later, not inside the change being told.
                QTimer::singleShot(0, window,
                                   [window] { window->setWindowState(window->windowState() & ~growingStates); });
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void offerNoMaximising(QWidget *window)
{
    // With CustomizeWindowHint Qt adds no buttons of its own choosing: the
    // window keeps those it has, less maximise and full screen. Window
    // managers on X11 then offer no maximising at all, title bar's double
    // click included.
    Qt::WindowFlags flags = window->windowFlags() | Qt::CustomizeWindowHint;
    flags &= ~(Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint);
    window->setWindowFlags(flags);
    window->installEventFilter(new GrowingRefusal(window));
}

} // namespace FixedWindow

#include "FixedWindow.moc"
