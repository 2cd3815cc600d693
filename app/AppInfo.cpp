#include "AppInfo.h"

#include <QCoreApplication>
#include <QIcon>

namespace AppInfo {

QString applicationTitle()
{
    return QCoreApplication::translate("AppInfo", "KZ Duda Zizi Zadura");
}

QString windowCaption()
{
    return QCoreApplication::translate("AppInfo", "KZ Life Path  Number v1.40");
}

QIcon applicationIcon()
{
    return QIcon(QStringLiteral(":/icons/kzlifepath.svg"));
}

} // namespace AppInfo
