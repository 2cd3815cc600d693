#include "ActivationTokens.h"
#include "Modules.h"
#include "PlatformActivation.h"

#include <QGuiApplication>
#include <QWindow>

namespace {

bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The module, loaded at the first token asked for, at most once; null where
// it could not be.
ActivationTokens *load()
{
    // Kept to the process's end: the module lets go of Qt's connection from
    // a routine the application's end calls (qAddPostRoutine).
    static ActivationTokens *const tokens = qobject_cast<ActivationTokens *>(
        Modules::load(QLatin1String("kzwayland.so"), "windows cannot hand the focus on", QLibrary::PreventUnloadHint));
    return tokens;
}

} // namespace

namespace Platform {

QByteArray activationToken()
{
    // X11's window managers weigh a request to come forward themselves.
    if (!isWayland())
        return {};
    // The window the last press reached, or the one it opened: the
    // compositor hands a token on only from the window that has the focus.
    QWindow *focused = QGuiApplication::focusWindow();
    ActivationTokens *tokens = focused ? load() : nullptr;
    return tokens ? tokens->tokenFor(focused) : QByteArray();
}

void useActivationToken(const QByteArray &token)
{
    // Qt's Wayland windows come forward with the token found here, once.
    if (!token.isEmpty() && isWayland())
        qputenv("XDG_ACTIVATION_TOKEN", token);
}

} // namespace Platform
