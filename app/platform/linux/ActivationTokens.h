#pragma once

#include <QByteArray>
#include <QtPlugin>

class QWindow;

// Wayland's activation tokens, spoken in a module of the program's own that
// it loads at the first press of a key or button in a Wayland session: the
// program links no Wayland library, so an X11 session never loads one.
class ActivationTokens
{
public:
    Q_DISABLE_COPY_MOVE(ActivationTokens)
    virtual ~ActivationTokens() = default;

    // Asks the compositor for a token on behalf of the window, with the
    // press that has just reached it, replacing any asked for before.
    virtual void askFor(QWindow *pressedIn) = 0;
    // The token asked for last, waiting for the compositor's answer if it
    // has not come yet; once: empty after, and where none was given.
    virtual QByteArray take() = 0;

protected:
    ActivationTokens() = default;
};

#define KZ_ACTIVATION_MODULE_IID "org.kzsoftworks.LifePathNumber.ActivationTokens/1.0"
Q_DECLARE_INTERFACE(ActivationTokens, KZ_ACTIVATION_MODULE_IID)
