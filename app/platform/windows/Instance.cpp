#include "InstanceChannel.h"
#include "PlatformInstance.h"
#include "SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>

#include <windows.h>

namespace {

// A copy that has just taken the lock listens a moment later, and while it
// lives its lock cannot be removed: it is asked again, this many times, this
// far apart. One still starting after that (a slow machine) is a running
// copy all the same.
constexpr int takeAttempts = 50;
constexpr int takeRetryMs = 20;

// A QLockFile, held open without sharing its deletion: Windows frees it when
// the process ends, however it ends. What is inside is Qt's own business and
// is never read.
class LockFileHold final : public SingleInstance::Hold
{
public:
    explicit LockFileHold(std::unique_ptr<QLockFile> lock)
        : m_lock(std::move(lock))
    {
    }

private:
    std::unique_ptr<QLockFile> m_lock;
};

// A folder in the lock's place is removed when empty; Windows has no FIFOs
// or sockets in the file system to fear.
bool clearLockPlace(const QString &path)
{
    const QFileInfo found(path);
    if (found.isDir() && !found.isSymLink())
        return QDir().rmdir(path);
    return true;
}

// Whether a copy listens under the name: it takes the connection, even while
// it is too busy to answer. A pipe is taken or refused at once.
bool answersAt(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool listening = socket.waitForConnected(InstanceChannel::timeLimitMs);
    socket.abort();
    return listening;
}

} // namespace

namespace Platform {

QString instanceLockFolder()
{
    // The user's local application data: every user has a lock of their own.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    return !folder.isEmpty() && QDir().mkpath(folder) ? folder : QString();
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

namespace SingleInstance {

InstanceLock take(const QString &path, std::unique_ptr<Hold> &held)
{
    if (!clearLockPlace(path))
        return InstanceLock::Unavailable;
    auto lock = std::make_unique<QLockFile>(path);
    // A running copy's lock never goes stale with age, only when it is found
    // that nobody answers for it.
    lock->setStaleLockTime(0);
    const QString channel = channelBeside(path);
    bool heldByALiveCopy = false;
    for (int attempt = 0; attempt < takeAttempts; ++attempt) {
        if (lock->tryLock(0)) {
            held = std::make_unique<LockFileHold>(std::move(lock));
            return InstanceLock::Acquired;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return InstanceLock::Unavailable;
        if (answersAt(channel))
            return InstanceLock::HeldElsewhere;
        // Empty, junk, another program's, or left by a copy that is gone:
        // taken over. A lock that will not go is held by a live copy that
        // does not listen yet.
        heldByALiveCopy = !lock->removeStaleLockFile();
        if (heldByALiveCopy)
            QThread::msleep(takeRetryMs);
    }
    return heldByALiveCopy ? InstanceLock::HeldElsewhere : InstanceLock::Unavailable;
}

} // namespace SingleInstance
