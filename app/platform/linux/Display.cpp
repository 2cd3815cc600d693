#include "Platform.h"

namespace Platform {

bool displayMayBeReachable()
{
    // Without any of these, Qt would wait for an X server that is not there.
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
}

} // namespace Platform
