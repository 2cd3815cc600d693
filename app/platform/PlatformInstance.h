#pragma once

#include <QString>

// One seam between the platforms, defined once in linux/Instance.cpp and
// once in windows/Instance.cpp; the build chooses the folder.
namespace Platform {

// Where the per-user instance lock lives (empty where there is no such
// place). The lock itself is taken by SingleInstance::take, which this
// seam's files define too.
QString instanceLockFolder();

// Where a second start reaches the running copy (InstanceChannel): the
// local server's name for a socket at that path beside the lock, reachable
// by this user alone.
QString instanceChannelName(const QString &pathBesideLock);
// Lets the running copy, asked by this second start, put its window in
// front, where the platform lets only the program in front do that.
void allowRunningCopyToComeForward();

} // namespace Platform
