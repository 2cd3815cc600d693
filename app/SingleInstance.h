#pragma once

#include "Services.h"

#include <QString>

#include <memory>

class QLockFile;

// The lock that keeps a second copy from starting: a QLockFile in a folder of
// the user's own, and beside it the instance channel its holder listens on.
// Only a lock whose channel answers refuses a start; anything else found in
// its place is stale and is taken over. What is inside a lock file is Qt's
// own business and is never read.
namespace SingleInstance {

// Where the holder of the lock at that path listens (InstanceChannel).
QString channelBeside(const QString &lockPath);

// Takes the lock at path; the lock stays held while `held` lives.
InstanceLock take(const QString &path, std::unique_ptr<QLockFile> &held);

} // namespace SingleInstance
