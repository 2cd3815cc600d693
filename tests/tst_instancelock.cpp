#include "LockHolder.h"
#include "PlatformInstance.h"
#include "QtServices.h"
#include "TemporaryHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// The real instance lock, on real files in a temporary home, against
// another copy of the program holding it.
class TestInstanceLock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void lockRefusesASecondHolderUntilReleased();
    void aLockNobodyAnswersForIsTakenOver_data();
    void aLockNobodyAnswersForIsTakenOver();

private:
    QString lockPath() const;
    QTemporaryDir m_home;
};

void TestInstanceLock::initTestCase()
{
    QVERIFY(useTemporaryHome(m_home));
}

void TestInstanceLock::init()
{
    // Each test starts with no lock.
    QDir().mkpath(m_home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(lockPath());
    QDir(lockPath()).removeRecursively();
}

QString TestInstanceLock::lockPath() const
{
    return Platform::instanceLockFolder() + QStringLiteral("/KZLifePathNumber.lock");
}

void TestInstanceLock::lockRefusesASecondHolderUntilReleased()
{
    QProcess first;
    QVERIFY(LockHolder::start(first, lockPath()));
    QtServices second;
    QCOMPARE(second.lockSingleInstance(), InstanceLock::HeldElsewhere);
    first.terminate();
    if (!first.waitForFinished(10000))
        first.kill();
    first.waitForFinished(10000);
    {
        QtServices third;
        QCOMPARE(third.lockSingleInstance(), InstanceLock::Acquired);
    }

    // A copy that holds the lock but is slow to listen is still running:
    // this one must not run beside it.
    QProcess starting;
    QVERIFY(LockHolder::start(starting, lockPath(), false));
    QtServices fourth;
    QCOMPARE(fourth.lockSingleInstance(), InstanceLock::HeldElsewhere);
    starting.kill();
    starting.waitForFinished(10000);
}

void TestInstanceLock::aLockNobodyAnswersForIsTakenOver_data()
{
    QTest::addColumn<QByteArray>("content"); // null: a folder
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("junk") << QByteArray("not a lock\nat all\n");
    QTest::newRow("binary") << QByteArray("\x00\xff\x13\x80\n\x01", 6);
    QTest::newRow("a folder") << QByteArray();
    // Locks as QLockFile writes them today (pid, program, host), left where
    // nobody listens: whoever they name, no copy answers for them.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid());
    const QByteArray program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName().toUtf8();
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    QTest::newRow("a live process of this program") << pid + '\n' + program + '\n' + host + '\n';
    QTest::newRow("a process gone") << "999999999\n" + program + '\n' + host + '\n';
    QTest::newRow("another program's") << pid + "\nother\n" + host + '\n';
    QTest::newRow("another host's") << pid + '\n' + program + "\nelsewhere\n";
}

void TestInstanceLock::aLockNobodyAnswersForIsTakenOver()
{
    QFETCH(QByteArray, content);
    if (content.isNull()) {
        QVERIFY(QDir().mkpath(lockPath()));
    } else {
        QFile file(lockPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    {
        QtServices services;
        QCOMPARE(services.lockSingleInstance(), InstanceLock::Acquired);
        services.answerSecondStarts([] { /* answered by the lock alone */ });
        // Held now: another start is refused.
        QCOMPARE(QtServices().lockSingleInstance(), InstanceLock::HeldElsewhere);
    }
    // Released with its holder.
    QCOMPARE(QtServices().lockSingleInstance(), InstanceLock::Acquired);
}

KZ_TEST_MAIN_WITH_LOCK_HOLDER(TestInstanceLock)
#include "tst_instancelock.moc"
