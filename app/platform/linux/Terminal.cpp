#include "PlatformTerminal.h"

namespace Platform {

bool attachToTerminal()
{
    // A program started from a terminal writes to it already.
    return true;
}

} // namespace Platform
