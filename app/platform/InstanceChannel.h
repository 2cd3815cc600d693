#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

// How a second start reaches the copy already running: a local socket (a
// named pipe on Windows) of the user's own, beside the instance lock. The
// running copy listens; a second start asks it to come forward, with the
// desktop's leave to take the focus where the desktop gives one (a Wayland
// activation token), and hears back. Neither side ever waits on the other:
// everything runs from the event loop, with short time limits. Each platform
// has its own file; the protocol is the same: a line each way.
class InstanceChannel final : public QObject
{
    Q_OBJECT
public:
    // What a second start sends, with the token where it has one, and the
    // running copy's answer once it has come forward.
    static QByteArray request(const QByteArray &token = {});
    static QByteArray answer() { return QByteArrayLiteral("done\n"); }
    // The token of a request heard (empty for none); nullopt for anything
    // that is no request, a token of other characters than a desktop gives
    // included.
    static std::optional<QByteArray> tokenOf(const QByteArray &heard);
    // The longest line either side reads; the rest is not listened to.
    static constexpr qsizetype longestLine = 512;
    // How long either side gives the other.
    static constexpr int timeLimitMs = 1000;

    explicit InstanceChannel(QObject *parent = nullptr);
    ~InstanceChannel() override;

    // The running copy: listens under the name, open to this user alone,
    // replacing what a copy that ended without closing left behind. Only
    // the holder of the instance lock may call it. Answers whether it
    // listens.
    bool listen(const QString &name);

    // A second start: asks the copy listening under the name to come
    // forward, with the token where there is one, then calls done from the
    // event loop, with whether the copy answered, once within the time limit.
    static void call(const QString &name, const QByteArray &token, const std::function<void(bool answered)> &done);

Q_SIGNALS:
    // A second start asked this copy to come forward, with the token it
    // sent (empty for none).
    void called(const QByteArray &token);

private:
    void serve();

    // What listens: the platform's own kind of server, defined in its file.
    class Server;
    Server *m_server = nullptr;
    QString m_name;
};
