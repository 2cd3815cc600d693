#include "QtWaylandConnection.h"

#include <QGuiApplication>
#include <QWindow>
#include <qpa/qplatformnativeinterface.h>

// Qt 6.4 offers no public way to its Wayland connection: everything is asked
// of the platform's native interface. Goes when Qt 6.4 (Debian 12) is no
// longer built for.
QtWaylandConnection QtWaylandConnection::of(QWindow *window)
{
    QtWaylandConnection connection;
    QPlatformNativeInterface *native = QGuiApplication::platformNativeInterface();
    if (!native || !window)
        return connection;
    connection.display = static_cast<wl_display *>(native->nativeResourceForIntegration("wl_display"));
    connection.seat = static_cast<wl_seat *>(native->nativeResourceForIntegration("wl_seat"));
    // The serial comes as the pointer's value.
    void *serialAsPointer = native->nativeResourceForIntegration("serial");
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
    connection.serial = static_cast<uint32_t>(reinterpret_cast<quintptr>(serialAsPointer));
    connection.surface = static_cast<wl_surface *>(native->nativeResourceForWindow("surface", window));
    return connection;
}
