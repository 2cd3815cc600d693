#pragma once

#include "Services.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QLockFile;

// The lock that keeps a second copy from starting: a QLockFile in a folder of
// the user's own. Only a lock that names a live copy of this program refuses
// a start; anything else found in its place is stale and is removed.
namespace SingleInstance {

// What a lock file says of the process that made it.
struct Holder {
    qint64 pid = 0;
    QString hostName;
    QString appName;
};

// The name of a running process's program: nullopt when no such process
// runs, an empty text where it runs but its name cannot be told.
using ProcessName = std::function<std::optional<QString>(qint64 pid)>;

// The staleness rule. A lock that could not be read (no holder) is stale; so
// is one made on another host's behalf by another program, or by a process
// that has ended or now runs another program, or under this very process's
// id, which a new process can be given once the holder is gone. `self` is
// this process as a lock would name it; ownProcessName its running name.
bool namesLiveCopy(const std::optional<Holder> &holder, const Holder &self, const QString &ownProcessName,
                   const ProcessName &processName);

// Takes the lock at path; the lock stays held while `held` lives.
InstanceLock take(const QString &path, std::unique_ptr<QLockFile> &held);

} // namespace SingleInstance
