/*
 * Opens an address through Qt's desktop services while every Qt log message is dropped, then puts
 * the earlier message handler back.
 */
#include "DesktopServices.h"

#include <QDesktopServices>
#include <QUrl>

namespace Platform {

namespace {

void ignoreMessage(QtMsgType /*type*/, const QMessageLogContext & /*context*/, const QString & /*message*/)
{
}

} // namespace

bool openQuietly(const QUrl &url)
{
    const QtMessageHandler previous = qInstallMessageHandler(&ignoreMessage);
    const bool opened = QDesktopServices::openUrl(url);
    // Restored at once, so that messages after the call are logged as before.
    qInstallMessageHandler(previous);
    return opened;
}

} // namespace Platform
