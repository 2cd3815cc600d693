#include "AppInfo.h"

#include <QCoreApplication>

namespace AppInfo {

QString applicationTitle()
{
    return QCoreApplication::translate("AppInfo", "KZ Duda Zizi Zadura");
}

QString windowCaption()
{
    return QCoreApplication::translate("AppInfo", "KZ Life Path  Number v1.40");
}

} // namespace AppInfo
