#include "InstanceChannel.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>
#include <utility>

// A named pipe, through Qt's local server: the network library is linked
// into the one program file anyway.
namespace {

// Ends a connection that has not finished within the time limit.
void limitTime(QLocalSocket *socket)
{
    QTimer::singleShot(InstanceChannel::timeLimitMs, socket, [socket] { socket->abort(); });
}

} // namespace

// Qt's local server, open to this user alone.
class InstanceChannel::Server final : public QLocalServer
{
    Q_OBJECT
public:
    using QLocalServer::QLocalServer;
};

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
    , m_server(new Server(this))
{
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, &InstanceChannel::serve);
}

InstanceChannel::~InstanceChannel() = default;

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
        // Read only once a whole line is there; anything but a request is
        // dropped.
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine() && socket->bytesAvailable() < longestLine)
                return;
            const std::optional<QByteArray> token = tokenOf(socket->readLine(longestLine));
            if (!token) {
                socket->abort();
                return;
            }
            Q_EMIT called(*token);
            socket->write(answer());
            socket->disconnectFromServer();
        });
    }
}

void InstanceChannel::call(const QString &name, const QByteArray &token, const std::function<void(bool answered)> &done)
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
    QObject::connect(socket, &QLocalSocket::connected, socket, [socket, token] { socket->write(request(token)); });
    QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, once] {
        const QByteArray expected = answer();
        if (socket->bytesAvailable() >= expected.size())
            once(socket->read(expected.size()) == expected);
    });
    QObject::connect(socket, &QLocalSocket::errorOccurred, socket, [once] { once(false); });
    QObject::connect(socket, &QLocalSocket::disconnected, socket, [once] { once(false); });
    QTimer::singleShot(timeLimitMs, socket, [once] { once(false); });
    // From the event loop, so that done never runs before call returns.
    const auto connectToServer = [socket, name] { socket->connectToServer(name); };
    QMetaObject::invokeMethod(socket, connectToServer, Qt::QueuedConnection);
}

#include "InstanceChannel.moc"
