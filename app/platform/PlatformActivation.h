#pragma once

#include <QByteArray>

// One seam between the platforms, defined once in linux/Activation.cpp and
// once in windows/Activation.cpp; the build chooses the folder.
namespace Platform {

// Where the desktop lets a window come forward only with a token from the
// window the user last pressed a key or button in (Wayland), keeping one:
// from the call on, each such press in the program's windows asks for a
// token, while the window pressed in is still shown. Elsewhere these do
// nothing and no token is given.
void keepActivationTokens();
// The token asked for at the last press, once: empty where none was given,
// and after it has been taken.
QByteArray takeActivationToken();
// Lets the next window of this process that asks to come forward do so
// with a token that another process was given.
void useActivationToken(const QByteArray &token);

} // namespace Platform
