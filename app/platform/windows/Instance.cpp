#include "Platform.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <windows.h>

namespace Platform {

QString instanceLockFolder()
{
    // The user's local application data: every user has a lock of their own.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return !folder.isEmpty() && QDir().mkpath(folder) ? folder : QString();
}

bool clearLockPlace(const QString &path)
{
    // A folder in the lock's place is removed when empty; Windows has no
    // FIFOs or sockets in the file system to fear.
    const QFileInfo found(path);
    if (found.isDir() && !found.isSymLink())
        return QDir().rmdir(path);
    return true;
}

QString instanceChannelName(const QString &pathBesideLock)
{
    // A named pipe, whose names are shared by every user of the machine:
    // named after the user's own folder, and open to that user alone.
    const QByteArray digest =
        QCryptographicHash::hash(pathBesideLock.toLower().toUtf8(), QCryptographicHash::Sha256).toHex();
    return QStringLiteral("KZLifePathNumber-") + QString::fromLatin1(digest.left(32));
}

void allowRunningCopyToComeForward()
{
    // Only the program in front may bring another one forward: this one,
    // just started by the user, hands that on.
    ::AllowSetForegroundWindow(ASFW_ANY);
}

} // namespace Platform
