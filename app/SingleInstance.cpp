/*
 * Names the channel beside the lock: ".lock" is swapped for ".socket", then the platform turns
 * that path into a server name.
 */
#include "SingleInstance.h"

#include "PlatformInstance.h"

namespace SingleInstance {

namespace {

constexpr QLatin1String lockSuffix(".lock");

} // namespace

QString channelBeside(const QString &lockPath)
{
    // A path without ".lock" keeps its whole name, so "x.pid" gives "x.pid.socket".
    const QString base = lockPath.endsWith(lockSuffix) ? lockPath.chopped(lockSuffix.size()) : lockPath;
    return Platform::instanceChannelName(base + QStringLiteral(".socket"));
}

} // namespace SingleInstance
