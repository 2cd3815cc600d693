#pragma once

#include <QByteArray>

// One seam between the platforms, defined once in linux/Activation.cpp and
// once in windows/Activation.cpp; the build chooses the folder.
namespace Platform {

// Where the desktop lets a window come forward only with a token from the
// window the user last pressed a key or button in (Wayland): a token asked
// for now, with that press, on behalf of the program's window that has the
// focus; call it while that window is still shown. Waits for the
// compositor's answer. Empty elsewhere, and where none was given.
QByteArray activationToken();
// Lets the next window of this process that asks to come forward do so
// with a token that another process was given.
void useActivationToken(const QByteArray &token);

} // namespace Platform
