#include "AppInfo.h"

#include <QCoreApplication>
#include <QString>

namespace AppInfo {

QString applicationTitle()
{
    return QCoreApplication::translate("AppInfo", "KZ Duda Zizi Zadura");
}

QString windowCaption()
{
    return QCoreApplication::translate("AppInfo", "KZ Life Path  Number v%1").arg(version());
}

QString version()
{
    return QStringLiteral(KZ_VERSION);
}

} // namespace AppInfo
