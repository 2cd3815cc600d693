#pragma once

#include <QByteArray>
#include <QtPlugin>

class QWindow;

// Wayland's activation tokens, spoken in a module of the program's own that
// it loads at the first token it needs in a Wayland session: the program
// links no Wayland library, so an X11 session never loads one.
class ActivationTokens
{
public:
    Q_DISABLE_COPY_MOVE(ActivationTokens)
    virtual ~ActivationTokens() = default;

    // Asks the compositor for a token on behalf of the window, with the
    // latest press of a key or button the program received, and waits for
    // its answer: empty where none was given.
    virtual QByteArray tokenFor(QWindow *window) = 0;

protected:
    ActivationTokens() = default;
};

#define KZ_ACTIVATION_MODULE_IID "org.kzsoftworks.LifePathNumber.ActivationTokens/2.0"
Q_DECLARE_INTERFACE(ActivationTokens, KZ_ACTIVATION_MODULE_IID)
