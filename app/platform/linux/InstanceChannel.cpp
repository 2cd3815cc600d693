#include "InstanceChannel.h"

#include <QCoreApplication>
#include <QFile>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cerrno>
#include <memory>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>

// A Unix socket in the user's runtime folder, on the system's calls alone:
// the channel is on every start's path, and Qt's network library, with what
// it pulls in, would be loaded for it alone.
namespace {

constexpr int backlog = 8;
constexpr size_t readChunk = 64;

// A name as a socket address, and as the file it is.
class SocketAddress
{
public:
    explicit SocketAddress(const QString &name)
        : m_path(QFile::encodeName(name))
    {
        m_address.sun_family = AF_UNIX;
        m_valid = !m_path.isEmpty() && static_cast<size_t>(m_path.size()) < sizeof(m_address.sun_path);
        if (m_valid)
            std::copy(m_path.cbegin(), m_path.cend(), std::begin(m_address.sun_path));
    }

    // False where the name is too long for a socket's.
    bool isValid() const { return m_valid; }
    const char *path() const { return m_path.constData(); }
    // The system's socket calls take every kind of address as a sockaddr.
    const sockaddr *address() const
    {
        return reinterpret_cast<const sockaddr *>(&m_address); // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
    }
    static constexpr socklen_t size = sizeof(sockaddr_un);

private:
    QByteArray m_path;
    sockaddr_un m_address = {};
    bool m_valid = false;
};

int newSocket()
{
    return ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
}

// One end of a connection: reads what the other end sends until a whole
// line is there (or as much as a line may be), the other end hangs up or
// the time limit passes; then calls `respond` once, with what arrived (no
// whole line when it did not all arrive), sends back what that answers, and
// hangs up.
class Connection final : public QObject
{
    Q_OBJECT
public:
    using Respond = std::function<QByteArray(const QByteArray &heard)>;

    Connection(int descriptor, Respond respond, QObject *parent)
        : QObject(parent)
        , m_descriptor(descriptor)
        , m_respond(std::move(respond))
        , m_readable(new QSocketNotifier(descriptor, QSocketNotifier::Read, this))
    {
        connect(m_readable, &QSocketNotifier::activated, this, &Connection::read);
        QTimer::singleShot(InstanceChannel::timeLimitMs, this, &Connection::finish);
    }
    ~Connection() override
    {
        if (m_descriptor >= 0)
            ::close(m_descriptor);
    }
    Q_DISABLE_COPY_MOVE(Connection)

    static void send(int descriptor, const QByteArray &bytes)
    {
        // A few bytes into a fresh local socket: they fit, or the other end
        // is gone and there is nobody to tell.
        (void)::send(descriptor, bytes.constData(), static_cast<size_t>(bytes.size()), MSG_NOSIGNAL);
    }

private:
    void read()
    {
        std::array<char, readChunk> buffer = {};
        for (;;) {
            const ssize_t got = ::recv(m_descriptor, buffer.data(), buffer.size(), 0);
            if (got > 0) {
                m_received.append(buffer.data(), static_cast<qsizetype>(got));
                if (!m_received.contains('\n') && m_received.size() < InstanceChannel::longestLine)
                    continue;
                finish();
                return;
            }
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
                return;
            finish(); // hung up
            return;
        }
    }

    void finish()
    {
        const Respond respond = std::exchange(m_respond, nullptr);
        if (!respond)
            return;
        // Done with before responding: a response may run an event loop of
        // its own (a message box), in which this connection is deleted.
        m_readable->setEnabled(false);
        const int descriptor = std::exchange(m_descriptor, -1);
        const qsizetype end = m_received.indexOf('\n');
        const QByteArray heard = m_received.left(end < 0 ? InstanceChannel::longestLine : end + 1);
        deleteLater();
        const QByteArray reply = respond(heard);
        if (!reply.isEmpty())
            send(descriptor, reply);
        ::close(descriptor);
    }

    int m_descriptor;
    Respond m_respond;
    QSocketNotifier *m_readable;
    QByteArray m_received;
};

} // namespace

// The listening socket, watched for connections.
class InstanceChannel::Server final : public QSocketNotifier
{
    Q_OBJECT
public:
    using QSocketNotifier::QSocketNotifier;
};

InstanceChannel::InstanceChannel(QObject *parent)
    : QObject(parent)
{
}

InstanceChannel::~InstanceChannel()
{
    if (!m_server)
        return;
    m_server->setEnabled(false);
    ::close(static_cast<int>(m_server->socket()));
    ::unlink(QFile::encodeName(m_name).constData());
}

bool InstanceChannel::listen(const QString &name)
{
    const SocketAddress address(name);
    if (m_server || !address.isValid())
        return false;
    const int descriptor = newSocket();
    if (descriptor < 0)
        return false;
    // Left by a copy that ended without closing it: only the lock's holder
    // listens, so it is nobody's.
    struct stat found = {};
    if (::lstat(address.path(), &found) == 0 && !S_ISDIR(found.st_mode))
        ::unlink(address.path());
    // Open to this user alone before anyone can connect.
    const bool listening = ::bind(descriptor, address.address(), SocketAddress::size) == 0
        && ::chmod(address.path(), S_IRUSR | S_IWUSR) == 0 && ::listen(descriptor, backlog) == 0;
    if (!listening) {
        ::close(descriptor);
        return false;
    }
    m_name = name;
    m_server = new Server(descriptor, QSocketNotifier::Read, this);
    connect(m_server, &QSocketNotifier::activated, this, &InstanceChannel::serve);
    return true;
}

void InstanceChannel::serve()
{
    const int listening = static_cast<int>(m_server->socket());
    for (;;) {
        const int descriptor = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (descriptor < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Only a whole request is answered; anything else is dropped.
        new Connection(
            descriptor,
            [this](const QByteArray &heard) {
                const std::optional<QByteArray> token = tokenOf(heard);
                if (!token)
                    return QByteArray();
                Q_EMIT called(*token);
                return answer();
            },
            this);
    }
}

void InstanceChannel::call(const QString &name, const QByteArray &token, const std::function<void(bool answered)> &done)
{
    // From the event loop, so that done never runs before call returns.
    QTimer::singleShot(0, QCoreApplication::instance(), [name, token, done] {
        const SocketAddress address(name);
        const int descriptor = address.isValid() ? newSocket() : -1;
        if (descriptor < 0) {
            done(false);
            return;
        }
        // A local connection is taken or refused at once.
        if (::connect(descriptor, address.address(), SocketAddress::size) != 0) {
            ::close(descriptor);
            done(false);
            return;
        }
        // Owned by the application, so nothing is left should the event loop
        // end first.
        Connection::send(descriptor, request(token));
        new Connection(
            descriptor,
            [done](const QByteArray &heard) {
                done(heard == answer());
                return QByteArray();
            },
            QCoreApplication::instance());
    });
}

#include "InstanceChannel.moc"
