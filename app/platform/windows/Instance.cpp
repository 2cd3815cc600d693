#include "Platform.h"

#include <QCoreApplication>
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

std::optional<QString> processName(qint64 pid)
{
    HANDLE process = ::OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, static_cast<DWORD>(pid));
    if (!process) {
        // Refused: it runs, under another user or with more rights.
        return ::GetLastError() == ERROR_ACCESS_DENIED ? std::optional<QString>(QString()) : std::nullopt;
    }
    DWORD exitCode = 0;
    const bool running = ::GetExitCodeProcess(process, &exitCode) && exitCode == STILL_ACTIVE;
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    const bool named = running && ::QueryFullProcessImageNameW(process, 0, path, &length);
    ::CloseHandle(process);
    if (!running)
        return std::nullopt;
    // As QLockFile names a program on Windows: the file name without ".exe".
    return named ? QFileInfo(QString::fromWCharArray(path, static_cast<int>(length))).completeBaseName() : QString();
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

QString programNameInLocks()
{
    return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}

QString hostNameInLocks()
{
    // QLockFile asks no name service on Windows: it takes the computer's
    // NetBIOS name from the environment.
    return qEnvironmentVariable("COMPUTERNAME");
}

} // namespace Platform
