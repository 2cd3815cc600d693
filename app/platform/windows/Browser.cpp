#include "DesktopServices.h"
#include "PlatformBrowser.h"

#include <QUrl>

namespace Platform {

qsizetype longestAddress()
{
    // Qt hands the address to ShellExecute, which copies it into a buffer of
    // INTERNET_MAX_URL_LENGTH (2,084) characters, its closing NUL included;
    // a longer one fails or arrives cut.
    return 2084 - 1;
}

void openUrl(const QUrl &url, const std::function<void()> &failed)
{
    // ShellExecute answers at once whether a handler took the address.
    if (!openQuietly(url))
        failed();
}

} // namespace Platform
