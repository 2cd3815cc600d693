#include "ActivationTokens.h"
#include "Modules.h"
#include "PlatformActivation.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWindow>

namespace {

bool isWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

// The module, loaded at most once; null until then and where it could not be.
ActivationTokens *&loaded()
{
    static ActivationTokens *tokens = nullptr;
    return tokens;
}

ActivationTokens *load()
{
    static bool tried = false;
    if (!tried) {
        tried = true;
        // Kept to the process's end: the module lets go of Qt's connection
        // from a routine the application's end calls (qAddPostRoutine).
        loaded() = qobject_cast<ActivationTokens *>(Modules::load(
            QLatin1String("kzwayland.so"), "windows cannot hand the focus on", QLibrary::PreventUnloadHint));
    }
    return loaded();
}

// Asks for a token at each press in one of the program's windows, while the
// compositor still knows that press and the window it reached: by the time
// a token is needed (a box answered, a page opened), that window may be gone.
class PressWatcher final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type == QEvent::KeyPress || type == QEvent::MouseButtonPress) && watched->isWindowType()) {
            if (ActivationTokens *tokens = load())
                tokens->askFor(qobject_cast<QWindow *>(watched));
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

namespace Platform {

void keepActivationTokens()
{
    // X11's window managers weigh a request to come forward themselves.
    static bool keeping = false;
    if (keeping || !isWayland())
        return;
    keeping = true;
    QCoreApplication::instance()->installEventFilter(new PressWatcher(QCoreApplication::instance()));
}

QByteArray takeActivationToken()
{
    ActivationTokens *tokens = loaded();
    return tokens ? tokens->take() : QByteArray();
}

void useActivationToken(const QByteArray &token)
{
    // Qt's Wayland windows come forward with the token found here, once.
    if (!token.isEmpty() && isWayland())
        qputenv("XDG_ACTIVATION_TOKEN", token);
}

} // namespace Platform

#include "Activation.moc"
