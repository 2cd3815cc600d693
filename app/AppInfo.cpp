#include "AppInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmapCache>

namespace AppInfo {

QString applicationTitle()
{
    return QCoreApplication::translate("AppInfo", "KZ Duda Zizi Zadura");
}

QString windowCaption()
{
    return QCoreApplication::translate("AppInfo", "KZ Life Path  Number v1.40");
}

void configureApplication()
{
    QCoreApplication::setOrganizationName(QLatin1String(organizationName));
    QCoreApplication::setApplicationName(QLatin1String(applicationName));
    QGuiApplication::setDesktopFileName(QLatin1String(desktopId));
    // The process lives until ShutDown ends it, not until its last window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The style caches what it draws per palette, and every window loaded
    // anew brings new palettes: a small cache keeps a long session from
    // growing, at the cost of redrawing a few gradients.
    QPixmapCache::setCacheLimit(2048);
}

QIcon applicationIcon()
{
    // One icon for the whole run: Qt's pixmap cache keeps what each icon
    // renders, so a new icon per window would pile up copies in it.
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 32, 48, 64})
            sizes.addFile(QStringLiteral(":/icons/%1.png").arg(size), QSize(size, size));
        return sizes;
    }();
    return icon;
}

} // namespace AppInfo
