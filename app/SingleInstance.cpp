#include "SingleInstance.h"

#include "InstanceChannel.h"
#include "Platform.h"

#include <QLockFile>
#include <QThread>

namespace SingleInstance {

namespace {

// A copy that has just taken the lock listens a moment later, and while it
// lives its lock cannot be removed: it is asked again, this many times, this
// far apart. One still starting after that (a slow machine) is a running
// copy all the same.
constexpr int takeAttempts = 50;
constexpr int takeRetryMs = 20;

constexpr QLatin1String lockSuffix(".lock");

} // namespace

QString channelBeside(const QString &lockPath)
{
    const QString base = lockPath.endsWith(lockSuffix) ? lockPath.chopped(lockSuffix.size()) : lockPath;
    return Platform::instanceChannelName(base + QStringLiteral(".socket"));
}

InstanceLock take(const QString &path, std::unique_ptr<QLockFile> &held)
{
    // Opening a FIFO would block; nothing but a plain file is ever read.
    if (!Platform::clearLockPlace(path))
        return InstanceLock::Unavailable;
    auto lock = std::make_unique<QLockFile>(path);
    // A running copy's lock never goes stale with age, only when it is found
    // that nobody answers for it.
    lock->setStaleLockTime(0);
    const QString channel = channelBeside(path);
    bool heldByALiveCopy = false;
    for (int attempt = 0; attempt < takeAttempts; ++attempt) {
        if (lock->tryLock(0)) {
            held = std::move(lock);
            return InstanceLock::Acquired;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return InstanceLock::Unavailable;
        if (InstanceChannel::answersAt(channel))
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
