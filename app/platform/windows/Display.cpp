#include "PlatformDisplay.h"

namespace Platform {

bool displayMayBeReachable()
{
    // Every Windows session has its desktop.
    return true;
}

const char *packageOfPlatformPlugin(const QByteArray & /*plugin*/)
{
    // The program carries its platform plugin inside: there is no package.
    return nullptr;
}

} // namespace Platform
