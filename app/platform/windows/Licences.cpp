#include "PlatformLicences.h"

#include <QCoreApplication>
#include <QDir>

namespace Platform {

QString licencesFile()
{
    // Qt and the compiler's libraries are linked in: their notices are
    // installed, and zipped, beside the program.
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("THIRD-PARTY-NOTICES.txt"));
}

} // namespace Platform
