#include "Platform.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

namespace Platform {

QString instanceLockFolder()
{
    // The runtime folder is the user's own, so no other user's lock can get
    // in the way.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
}

bool clearLockPlace(const QString &path)
{
    // Opening a FIFO would block: nothing but a plain file may stay.
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return true;
    if (S_ISDIR(info.st_mode))
        return QDir().rmdir(path);
    return ::unlink(name.constData()) == 0;
}

QString instanceChannelName(const QString &pathBesideLock)
{
    // A socket file in the user's own runtime folder.
    return pathBesideLock;
}

void allowRunningCopyToComeForward()
{
    // Nothing to hand on: the window manager weighs the request itself.
}

} // namespace Platform
