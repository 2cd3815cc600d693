#include "DesktopServices.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

bool openQuietly(const QUrl &url)
{
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext &, const QString &) {});
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(previous);
    return opened;
}

} // namespace Platform
