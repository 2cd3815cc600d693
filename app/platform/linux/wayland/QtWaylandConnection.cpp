#include "QtWaylandConnection.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

// Qt 6.5 and later: the connection, seat and serial through Qt's public
// native interface. A window's surface has no public way up to Qt 6.11,
// so it alone is asked of the platform's native interface.
QtWaylandConnection QtWaylandConnection::of(QWindow *window)
{
    QtWaylandConnection connection;
    const auto *wayland = qGuiApp->nativeInterface<QNativeInterface::QWaylandApplication>();
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!wayland || !native || !window)
        return connection;
    connection.display = wayland->display();
    connection.seat = wayland->lastInputSeat() ? wayland->lastInputSeat() : wayland->seat();
    connection.serial = wayland->lastInputSerial();
    connection.surface = static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window));
    return connection;
}
