#include "Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <csignal>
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

std::optional<QString> processName(qint64 pid)
{
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readLine(64)).trimmed();
    if (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
        return std::nullopt;
    return QString();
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

QString programNameInLocks()
{
    // The file /proc/self/exe names, as QLockFile reads it.
    return QFileInfo(QCoreApplication::applicationFilePath()).fileName();
}

QString hostNameInLocks()
{
    return QSysInfo::machineHostName();
}

} // namespace Platform
