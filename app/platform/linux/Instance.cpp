#include "PlatformInstance.h"
#include "SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// An advisory lock on an open file: taking it is one step, so two copies
// started at once can never both hold it, and the kernel lets it go when the
// process ends, however it ends. The file itself is left in place: removing
// it could let a third copy lock a new file beside a holder of the old one.
class FileLockHold final : public SingleInstance::Hold
{
public:
    explicit FileLockHold(int descriptor)
        : m_descriptor(descriptor)
    {
    }
    ~FileLockHold() override { ::close(m_descriptor); }

private:
    int m_descriptor;
};

// Anything but a plain file found in the lock's place is removed: opening a
// FIFO would block, and a link could lead anywhere. Answers whether a plain
// file or nothing is left there.
bool clearLockPlace(const QByteArray &name)
{
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0 || S_ISREG(info.st_mode))
        return true;
    if (S_ISDIR(info.st_mode))
        return ::rmdir(name.constData()) == 0;
    return ::unlink(name.constData()) == 0;
}

} // namespace

namespace Platform {

QString instanceLockFolder()
{
    // The runtime folder is the user's own, so no other user's lock can get
    // in the way.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return !folder.isEmpty() && QDir(folder).exists() ? folder : QString();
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

namespace SingleInstance {

InstanceLock take(const QString &path, std::unique_ptr<Hold> &held)
{
    const QByteArray name = QFile::encodeName(path);
    if (!clearLockPlace(name))
        return InstanceLock::Unavailable;
    // Whatever was put there since is not followed and does not block.
    const int descriptor = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return InstanceLock::Unavailable;
    struct stat info = {};
    if (::fstat(descriptor, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(descriptor);
        return InstanceLock::Unavailable;
    }
    // What is inside the file is nobody's business: only the lock counts.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        held = std::make_unique<FileLockHold>(descriptor);
        return InstanceLock::Acquired;
    }
    const bool heldElsewhere = errno == EWOULDBLOCK;
    ::close(descriptor);
    return heldElsewhere ? InstanceLock::HeldElsewhere : InstanceLock::Unavailable;
}

} // namespace SingleInstance
