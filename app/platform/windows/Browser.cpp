#include "Platform.h"

namespace Platform {

qsizetype longestAddress()
{
    // Qt hands the address to ShellExecute, which copies it into a buffer of
    // INTERNET_MAX_URL_LENGTH (2,084) characters, its closing NUL included;
    // a longer one fails or arrives cut.
    return 2084 - 1;
}

} // namespace Platform
