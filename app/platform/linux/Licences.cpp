#include "PlatformLicences.h"

#include <QCoreApplication>
#include <QDir>

namespace Platform {

QString licencesFile()
{
    // Where Debian policy puts it, beside the program's installed binary
    // (/usr/bin): the libraries come as packages with their own.
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../share/doc/kzlifepath/copyright"));
}

} // namespace Platform
