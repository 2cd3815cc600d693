#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

// How a second start reaches the copy already running: a local socket of
// the user's own, beside the instance lock. The running copy listens; a
// second start asks it to come forward and hears back. Neither side ever
// waits on the other: everything runs from the event loop, with short time
// limits.
class InstanceChannel final : public QObject
{
    Q_OBJECT
public:
    // What a second start sends, and the running copy's answer once it has
    // come forward.
    static QByteArray request();
    static QByteArray answer();
    // How long either side gives the other.
    static constexpr int timeLimitMs = 1000;

    explicit InstanceChannel(QObject *parent = nullptr);

    // The running copy: listens under the name, open to this user alone,
    // replacing what a copy that ended without closing left behind. Only
    // the holder of the instance lock may call it. Answers whether it
    // listens.
    bool listen(const QString &name);

    // Whether a copy listens under the name: it takes the connection, even
    // while it is too busy to answer. A connection to a local socket or pipe
    // is taken or refused at once, so this barely waits.
    static bool answersAt(const QString &name);

    // A second start: asks the copy listening under the name to come
    // forward, then calls done from the event loop, with whether the copy
    // answered, once within the time limit.
    static void call(const QString &name, const std::function<void(bool answered)> &done);

Q_SIGNALS:
    // A second start asked this copy to come forward.
    void called();

private:
    void serve();

    QLocalServer *m_server = nullptr;
};
