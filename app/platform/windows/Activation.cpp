#include "PlatformActivation.h"

// Windows hands the foreground on by AllowSetForegroundWindow instead
// (allowRunningCopyToComeForward).

namespace Platform {

void keepActivationTokens()
{
}

QByteArray takeActivationToken()
{
    return {};
}

void useActivationToken(const QByteArray & /*token*/)
{
}

} // namespace Platform
