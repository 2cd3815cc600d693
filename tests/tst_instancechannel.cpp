#include "InstanceChannel.h"

#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// The handshake between a second start and the running copy, on real local
// sockets in a folder of the test's own.
class TestInstanceChannel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void aCallReachesTheRunningCopyAndIsAnswered();
    void aCallWithNobodyListeningEndsUnanswered();
    void aCopyThatNeverAnswersDoesNotHoldTheCallerUp();
    void anythingButTheRequestIsDropped_data();
    void anythingButTheRequestIsDropped();
    void whatAnEndedCopyLeftIsReplaced();
    void onlyTheUserMayConnect();

private:
    // Calls the name; answers how often done ran (once) and with what.
    struct Outcome {
        int calls = 0;
        bool answered = false;
        bool returned = false;
        bool beforeReturn = false;
    };
    static std::shared_ptr<Outcome> call(const QString &name, const QByteArray &token = {});

    std::unique_ptr<QTemporaryDir> m_folder;
    QString m_name;
};

void TestInstanceChannel::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_name = m_folder->filePath(QStringLiteral("channel"));
}

std::shared_ptr<TestInstanceChannel::Outcome> TestInstanceChannel::call(const QString &name, const QByteArray &token)
{
    auto outcome = std::make_shared<Outcome>();
    InstanceChannel::call(name, token, [outcome](bool answered) {
        ++outcome->calls;
        outcome->answered = answered;
        outcome->beforeReturn = !outcome->returned;
    });
    outcome->returned = true;
    return outcome;
}

void TestInstanceChannel::aCallReachesTheRunningCopyAndIsAnswered()
{
    InstanceChannel running;
    QVERIFY(running.listen(m_name));
    QSignalSpy called(&running, &InstanceChannel::called);
    const auto outcome = call(m_name);
    QTRY_COMPARE(outcome->calls, 1);
    QVERIFY(outcome->answered);
    QVERIFY(!outcome->beforeReturn);
    QCOMPARE(called.count(), 1);
    QCOMPARE(called.at(0).at(0).toByteArray(), QByteArray());
    // And again, with a desktop's token: the copy keeps listening, and the
    // token arrives whole.
    const QByteArray token("kwin-4711_TIME123{a/b}");
    const auto again = call(m_name, token);
    QTRY_COMPARE(again->calls, 1);
    QVERIFY(again->answered);
    QCOMPARE(called.count(), 2);
    QCOMPARE(called.at(1).at(0).toByteArray(), token);
}

void TestInstanceChannel::aCallWithNobodyListeningEndsUnanswered()
{
    const auto outcome = call(m_name);
    QCOMPARE(outcome->calls, 0); // never before call returns
    QTRY_COMPARE(outcome->calls, 1);
    QVERIFY(!outcome->answered);
    QTest::qWait(InstanceChannel::timeLimitMs + 200);
    QCOMPARE(outcome->calls, 1);
}

// A copy that is hung, or anything else listening there, takes the call
// and says nothing: the caller goes on after the time limit.
void TestInstanceChannel::aCopyThatNeverAnswersDoesNotHoldTheCallerUp()
{
    QLocalServer silent;
    QVERIFY(silent.listen(m_name));
    const auto outcome = call(m_name);
    QTRY_VERIFY(silent.hasPendingConnections());
    QCOMPARE(outcome->calls, 0);
    QTRY_COMPARE_WITH_TIMEOUT(outcome->calls, 1, InstanceChannel::timeLimitMs * 3);
    QVERIFY(!outcome->answered);
}

void TestInstanceChannel::anythingButTheRequestIsDropped_data()
{
    QTest::addColumn<QByteArray>("sent");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("part of the request") << InstanceChannel::request().left(4);
    QTest::newRow("another request") << QByteArray("quit now please\n");
    QTest::newRow("a token of two words") << QByteArray("come forward two words\n");
    QTest::newRow("a token of other characters") << QByteArray("come forward t\x1b[0m\n");
    QTest::newRow("an empty token") << QByteArray("come forward \n");
    QTest::newRow("a line longer than any") << InstanceChannel::request(QByteArray(InstanceChannel::longestLine, 'a'));
}

void TestInstanceChannel::anythingButTheRequestIsDropped()
{
    QFETCH(QByteArray, sent);
    InstanceChannel running;
    QVERIFY(running.listen(m_name));
    QSignalSpy called(&running, &InstanceChannel::called);
    QLocalSocket stranger;
    stranger.connectToServer(m_name);
    QVERIFY(stranger.waitForConnected(1000));
    stranger.write(sent);
    stranger.flush();
    // The running copy hangs up, at once or after the time limit.
    QTRY_COMPARE_WITH_TIMEOUT(stranger.state(), QLocalSocket::UnconnectedState, InstanceChannel::timeLimitMs * 3);
    QCOMPARE(called.count(), 0);
    QVERIFY(!stranger.bytesAvailable());
}

void TestInstanceChannel::whatAnEndedCopyLeftIsReplaced()
{
    {
        // A copy killed while listening leaves its socket behind; a plain
        // file stands in for it.
        QFile leftover(m_name);
        QVERIFY(leftover.open(QIODevice::WriteOnly));
    }
    InstanceChannel running;
    QVERIFY(running.listen(m_name));
    const auto outcome = call(m_name);
    QTRY_COMPARE(outcome->calls, 1);
    QVERIFY(outcome->answered);
}

void TestInstanceChannel::onlyTheUserMayConnect()
{
    InstanceChannel running;
    QVERIFY(running.listen(m_name));
    const QFileInfo socket(m_name);
    if (!socket.exists())
        QSKIP("the channel is no file on this platform; the server's access option is all there is");
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    QCOMPARE(socket.permissions() & others, QFile::Permissions());
}

QTEST_MAIN(TestInstanceChannel)
#include "tst_instancechannel.moc"
