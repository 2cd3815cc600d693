#include "Platform.h"

namespace Platform {

bool displayMayBeReachable()
{
    // Every Windows session has its desktop.
    return true;
}

} // namespace Platform
