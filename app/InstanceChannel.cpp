#include "InstanceChannel.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// Ends a connection that has not finished within the time limit.
void limitTime(QLocalSocket *socket)
{
    QTimer::singleShot(InstanceChannel::timeLimitMs, socket, [socket] { socket->abort(); });
}

} // namespace

QByteArray InstanceChannel::request()
{
    return QByteArrayLiteral("come forward\n");
}

QByteArray InstanceChannel::answer()
{
    return QByteArrayLiteral("done\n");
}

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
    , m_server(new QLocalServer(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::serve);
}

bool InstanceChannel::listen(const QString &name)
{
    if (m_server->listen(name))
        return true;
    // Left by a copy that ended without closing it: the lock says no copy
    // runs, so it is nobody's.
    if (m_server->serverError() != QAbstractSocket::AddressInUseError)
        return false;
    QLocalServer::removeServer(name);
    return m_server->listen(name);
}

void InstanceChannel::serve()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        limitTime(socket);
        // Read only once the whole request is there; anything else is dropped.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray expected = request();
            if (socket->bytesAvailable() < expected.size())
                return;
            const bool asked = socket->read(expected.size()) == expected;
            if (!asked) {
                socket->abort();
                return;
            }
            Q_EMIT called();
            socket->write(answer());
            socket->disconnectFromServer();
        });
    }
}

bool InstanceChannel::answersAt(const QString &name)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    const bool listening = socket.waitForConnected(timeLimitMs);
    socket.abort();
    return listening;
}

void InstanceChannel::call(const QString &name, const std::function<void(bool answered)> &done)
{
    // Owned by the application as well, so nothing is left should the event
    // loop end before the socket's deletion comes round.
    auto *socket = new QLocalSocket(QCoreApplication::instance());
    // Called once, whichever way the call ends; the socket goes after it.
    auto finish = std::make_shared<std::function<void(bool)>>([socket, done](bool answered) {
        socket->disconnect();
        socket->abort();
        socket->deleteLater();
        done(answered);
    });
    const auto once = [finish](bool answered) {
        if (const auto callback = std::exchange(*finish, nullptr))
            callback(answered);
    };
    QObject::connect(socket, &QLocalSocket::connected, socket, [socket] { socket->write(request()); });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, once] {
        const QByteArray expected = answer();
        if (socket->bytesAvailable() >= expected.size())
            once(socket->read(expected.size()) == expected);
    });
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [once] { once(false); });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [once] { once(false); });
    QTimer::singleShot(timeLimitMs, socket, [once] { once(false); });
    // From the event loop, so that done never runs before call returns.
    QMetaObject::invokeMethod(
        socket, [socket, name] { socket->connectToServer(name); }, Qt::QueuedConnection);
}
