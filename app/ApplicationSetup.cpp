#include "ApplicationSetup.h"

#include "AppInfo.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QPixmapCache>

void configureApplication()
{
    QCoreApplication::setOrganizationName(QLatin1String(AppInfo::organizationName));
    QCoreApplication::setApplicationName(QLatin1String(AppInfo::applicationName));
    QCoreApplication::setApplicationVersion(AppInfo::version());
    QGuiApplication::setDesktopFileName(QLatin1String(AppInfo::desktopId));
    // The process lives until shut-down ends it, not until its last window closes.
    QGuiApplication::setQuitOnLastWindowClosed(false);
    // The style caches what it draws per palette, and every window created
    // anew brings new palettes: a small cache keeps a long session from
    // growing, at the cost of redrawing a few gradients.
    QPixmapCache::setCacheLimit(2048);
}
