#include "PlatformTerminal.h"

namespace Platform {

void attachToTerminal()
{
    // A program started from a terminal writes to it already.
}

} // namespace Platform
