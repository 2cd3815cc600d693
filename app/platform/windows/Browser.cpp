#include "Platform.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

namespace {

// Qt may log the address it fails to hand over: the whole address, and a
// referral's carries what the user typed. Nothing is logged meanwhile.
bool openQuietly(const QUrl &url)
{
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &) {});
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(previous);
    return opened;
}

} // namespace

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
