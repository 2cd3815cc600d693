#pragma once

#include "InstanceGuard.h"

#include <QString>

#include <memory>

// The lock that keeps a second copy from starting, in a folder of the user's
// own, and beside it the instance channel its holder listens on. Each
// platform takes it its own way; a copy that ended, however it ended, never
// leaves a lock that refuses a start.
namespace SingleInstance {

// Keeps the lock while it lives.
class Hold
{
public:
    Q_DISABLE_COPY_MOVE(Hold)
    virtual ~Hold() = default;

protected:
    Hold() = default;
};

// Where the holder of the lock at that path listens (InstanceChannel).
QString channelBeside(const QString &lockPath);

// Takes the lock at path; the lock stays held while `held` lives. Defined
// not in SingleInstance.cpp but once per platform, in the Instance seam's
// files: platform/linux/Instance.cpp and platform/windows/Instance.cpp.
InstanceLock take(const QString &path, std::unique_ptr<Hold> &held);

} // namespace SingleInstance
