#include "PlatformDisplay.h"

#include <utility>

namespace Platform {

bool displayMayBeReachable()
{
    // Without any of these, Qt would wait for an X server that is not there.
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

const char *packageOfPlatformPlugin(const QByteArray &plugin)
{
    // Debian's packages of Qt 6's platform plugins.
    static const std::pair<const char *, const char *> packages[] = {
        {"wayland", "qt6-wayland"},       {"wayland-egl", "qt6-wayland"}, {"xcb", "qt6-qpa-plugins"},
        {"offscreen", "qt6-qpa-plugins"}, {"minimal", "qt6-qpa-plugins"}, {"eglfs", "qt6-qpa-plugins"},
        {"linuxfb", "qt6-qpa-plugins"},   {"vnc", "qt6-qpa-plugins"},     {"vkkhrdisplay", "qt6-qpa-plugins"}};
    for (const auto &[name, package] : packages) {
        if (plugin == name)
            return package;
    }
    return nullptr;
}

} // namespace Platform
