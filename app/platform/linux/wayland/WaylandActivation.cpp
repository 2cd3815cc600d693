#include "ActivationTokens.h"
#include "QtWaylandConnection.h"
#include "xdg-activation-v1-client-protocol.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QObject>
#include <QWindow>

#include <cstring>
#include <utility>
#include <wayland-client.h>

// xdg-activation-v1 on Qt's own connection to the compositor: a token is
// asked for on behalf of one of Qt's surfaces, with the serial of the latest
// press, which only Qt's connection knows (QtWaylandConnection). The
// module's requests and events go through a queue of its own, so that
// waiting for a token dispatches nothing of Qt's. No Qt up to 6.11 asks
// for a token publicly, nor gives a window's surface (its public Wayland
// interface, from 6.5, gives the connection, seat and serial only): the
// module stays with any Qt.

namespace {

class WaylandActivation final : public QObject, public ActivationTokens
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KZ_ACTIVATION_MODULE_IID)
    Q_INTERFACES(ActivationTokens)

public:
    explicit WaylandActivation(QObject *parent = nullptr)
        : QObject(parent)
    {
        // The module outlives the application, whose end closes Qt's
        // connection: what was made on it goes just before.
        current() = this;
        qAddPostRoutine(&WaylandActivation::releaseCurrent);
    }

    // Nothing of Wayland's here: by the time the module is unloaded, Qt's
    // connection is gone (releaseCurrent went before).
    ~WaylandActivation() override
    {
        if (current() == this)
            current() = nullptr;
    }

    Q_DISABLE_COPY_MOVE(WaylandActivation)

    QByteArray tokenFor(QWindow *window) override
    {
        const QtWaylandConnection qt = QtWaylandConnection::of(window);
        if (!qt.surface || !qt.seat || !bind(qt.display))
            return {};
        m_asked = xdg_activation_v1_get_activation_token(m_activation);
        xdg_activation_token_v1_add_listener(m_asked, &tokenEvents, this);
        xdg_activation_token_v1_set_serial(m_asked, qt.serial, qt.seat);
        xdg_activation_token_v1_set_surface(m_asked, qt.surface);
        const QByteArray appId = QGuiApplication::desktopFileName().toUtf8();
        if (!appId.isEmpty())
            xdg_activation_token_v1_set_app_id(m_asked, appId.constData());
        xdg_activation_token_v1_commit(m_asked);
        while (!m_answered) {
            if (wl_display_roundtrip_queue(m_display, m_queue) < 0)
                break;
        }
        QByteArray token = std::exchange(m_token, {});
        forget();
        return token;
    }

private:
    static WaylandActivation *&current()
    {
        static WaylandActivation *one = nullptr;
        return one;
    }

    static void releaseCurrent()
    {
        if (WaylandActivation *one = current())
            one->release();
    }

    void release()
    {
        forget();
        if (m_activation)
            xdg_activation_v1_destroy(m_activation);
        if (m_registry)
            wl_registry_destroy(m_registry);
        if (m_connection)
            wl_proxy_wrapper_destroy(m_connection);
        if (m_queue)
            wl_event_queue_destroy(m_queue);
        m_activation = nullptr;
        m_registry = nullptr;
        m_connection = nullptr;
        m_queue = nullptr;
        m_display = nullptr;
        m_released = true;
    }

    // The compositor's activation interface, bound once; false where it has none.
    bool bind(wl_display *display)
    {
        if (m_activation || m_queue || m_released)
            return m_activation != nullptr;
        m_display = display;
        if (!m_display)
            return false;
        m_queue = wl_display_create_queue(m_display);
        m_connection = static_cast<wl_display *>(wl_proxy_create_wrapper(m_display));
        // A display is a proxy, as libwayland's own calls take it.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast)
        wl_proxy_set_queue(reinterpret_cast<wl_proxy *>(m_connection), m_queue);
        m_registry = wl_display_get_registry(m_connection);
        wl_registry_add_listener(m_registry, &registryEvents, this);
        wl_display_roundtrip_queue(m_display, m_queue);
        return m_activation != nullptr;
    }

    void forget()
    {
        if (m_asked)
            xdg_activation_token_v1_destroy(m_asked);
        m_asked = nullptr;
        m_answered = false;
        m_token.clear();
    }

    static void global(void *data, wl_registry *registry, uint32_t name, const char *interface, uint32_t /*version*/)
    {
        auto *self = static_cast<WaylandActivation *>(data);
        if (!self->m_activation && std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
            self->m_activation = static_cast<xdg_activation_v1 *>(
                wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
        }
    }

    static void globalRemoved(void * /*data*/, wl_registry * /*registry*/, uint32_t /*name*/) { }

    static void done(void *data, xdg_activation_token_v1 * /*asked*/, const char *token)
    {
        auto *self = static_cast<WaylandActivation *>(data);
        self->m_token = QByteArray(token);
        self->m_answered = true;
    }

    static constexpr wl_registry_listener registryEvents = {global, globalRemoved};
    static constexpr xdg_activation_token_v1_listener tokenEvents = {done};

    wl_display *m_display = nullptr;
    wl_event_queue *m_queue = nullptr;
    wl_display *m_connection = nullptr; // Qt's display, on the module's queue
    wl_registry *m_registry = nullptr;
    xdg_activation_v1 *m_activation = nullptr;
    xdg_activation_token_v1 *m_asked = nullptr;
    bool m_answered = false;
    bool m_released = false;
    QByteArray m_token;
};

} // namespace

#include "WaylandActivation.moc"
