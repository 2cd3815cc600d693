#include "AppInfo.h"

#include <QCoreApplication>
#include <QString>

namespace AppInfo {

namespace {

// The texts of this file, translated in the "AppInfo" context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(AppInfo)
};

} // namespace

QString applicationTitle()
{
    return Texts::tr("KZ Duda Zizi Zadura");
}

QString windowCaption()
{
    return Texts::tr("KZ Life Path  Number v%1").arg(version());
}

QString version()
{
    return QStringLiteral(KZ_VERSION);
}

} // namespace AppInfo
