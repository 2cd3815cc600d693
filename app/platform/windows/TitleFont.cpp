#include "PlatformTitleFont.h"

#include <QApplication>
#include <QGuiApplication>
#include <QString>

namespace Platform {

void followTitleBarFont()
{
    // Qt's Windows theme follows the caption font itself.
}

std::optional<QFont> titleBarFont()
{
    // Qt's Windows theme reads the caption font of the non-client metrics,
    // which Windows draws captions in, and reads it anew when the user
    // changes it: it is that theme's title-bar font. Elsewhere (the tests'
    // offscreen platform) no theme tells it.
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return std::nullopt;
    return QApplication::font("QMdiSubWindowTitleBar");
}

} // namespace Platform
