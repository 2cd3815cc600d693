#pragma once

#include <cstdint>

class QWindow;
struct wl_display;
struct wl_seat;
struct wl_surface;

// What of Qt's own Wayland connection a token request needs: the
// connection, the seat and serial of the last press, and the surface of the
// window it reached. Two forms, chosen by Qt's version when building: Qt 6.5
// made the first three public.
struct QtWaylandConnection {
    wl_display *display = nullptr;
    wl_seat *seat = nullptr;
    uint32_t serial = 0;
    wl_surface *surface = nullptr;

    // Empty members where the application is not a Wayland client.
    static QtWaylandConnection of(QWindow *window);
};
