#include "SingleInstance.h"

#include "Platform.h"

#include <QCoreApplication>
#include <QLockFile>
#include <QThread>

namespace SingleInstance {

namespace {

// A lock found unreadable is read once more after this long: a copy starting
// this very moment may not have written it yet.
constexpr int unreadableLockRetryMs = 25;
// Taking over a stale lock races other copies doing the same: this many
// tries, this far apart.
constexpr int takeAttempts = 10;
constexpr int takeRetryMs = 20;

} // namespace

bool namesLiveCopy(const std::optional<Holder> &holder, const Holder &self, const QString &ownProcessName,
                   const ProcessName &processName)
{
    if (!holder || holder->pid <= 0 || holder->pid == self.pid || holder->appName != self.appName)
        return false;
    if (!holder->hostName.isEmpty() && holder->hostName != self.hostName)
        return false;
    const std::optional<QString> running = processName(holder->pid);
    if (!running)
        return false;
    return running->isEmpty() || ownProcessName.isEmpty() || *running == ownProcessName;
}

namespace {

std::optional<Holder> holderOf(const QLockFile &lock)
{
    Holder holder;
    if (lock.getLockInfo(&holder.pid, &holder.hostName, &holder.appName))
        return holder;
    return std::nullopt;
}

bool heldByLiveCopy(const QLockFile &lock)
{
    std::optional<Holder> found = holderOf(lock);
    if (!found) {
        QThread::msleep(unreadableLockRetryMs);
        found = holderOf(lock);
    }
    const qint64 pid = QCoreApplication::applicationPid();
    const Holder self{pid, Platform::hostNameInLocks(), Platform::programNameInLocks()};
    return namesLiveCopy(found, self, Platform::processName(pid).value_or(QString()), &Platform::processName);
}

} // namespace

InstanceLock take(const QString &path, std::unique_ptr<QLockFile> &held)
{
    // Opening a FIFO would block; nothing but a plain file is ever read.
    if (!Platform::clearLockPlace(path))
        return InstanceLock::Unavailable;
    auto lock = std::make_unique<QLockFile>(path);
    // A running copy's lock never goes stale with age, only by the rule above.
    lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < takeAttempts; ++attempt) {
        if (lock->tryLock(0)) {
            held = std::move(lock);
            return InstanceLock::Acquired;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return InstanceLock::Unavailable;
        if (heldByLiveCopy(*lock))
            return InstanceLock::HeldElsewhere;
        // Empty, junk, or left by a process that is gone: take it over. A
        // lock that will not go is still being made, or cannot be removed.
        if (!lock->removeStaleLockFile())
            QThread::msleep(takeRetryMs);
    }
    return InstanceLock::Unavailable;
}

} // namespace SingleInstance
