#include "PlatformActivation.h"

// Windows hands the foreground on by AllowSetForegroundWindow instead
// (allowRunningCopyToComeForward).

namespace Platform {

QByteArray activationToken()
{
    return {};
}

void useActivationToken(const QByteArray & /*token*/)
{
}

} // namespace Platform
