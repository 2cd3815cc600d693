#include "Platform.h"

namespace Platform {

qsizetype longestAddress()
{
    // xdg-open hands the address on as one command-line argument: at most
    // 128 KiB with its closing NUL.
    return 128 * 1024 - 1;
}

} // namespace Platform
