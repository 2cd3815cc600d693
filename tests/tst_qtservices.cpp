#include "AppInfo.h"
#include "QtServices.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The real services against real files in a temporary home.
class TestQtServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void settingsRoundTrip();
    void badSettingsFilesReadAsNothing_data();
    void badSettingsFilesReadAsNothing();
    void settingsThatCannotBeWrittenSaySo();
    void lockRefusesASecondHolderUntilReleased();

private:
    QString settingsPath() const;
    QTemporaryDir m_home;
};

void TestQtServices::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_home.filePath(QStringLiteral("runtime"))));
    QCoreApplication::setOrganizationName(QLatin1String(AppInfo::organizationName));
    QCoreApplication::setApplicationName(QLatin1String(AppInfo::applicationName));
}

void TestQtServices::init()
{
    // QSettings settles its folder once per process, so each test starts by
    // clearing whatever the previous one left there.
    QFile::remove(settingsPath());
    QDir(settingsPath()).removeRecursively();
    QDir(m_home.filePath(QStringLiteral("runtime"))).removeRecursively();
    QDir().mkpath(m_home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

QString TestQtServices::settingsPath() const
{
    return QSettings().fileName();
}

void TestQtServices::settingsRoundTrip()
{
    QtServices services;
    QVERIFY(!services.readSetting(QStringLiteral("A/B")));
    QVERIFY(services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
    QCOMPARE(services.readSetting(QStringLiteral("A/B")), std::optional<QString>(QStringLiteral("2026-12-12")));
    // Written at once, as readable text.
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("B=2026-12-12"));
}

void TestQtServices::badSettingsFilesReadAsNothing_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("binary garbage") << QByteArray("\x00\xff\xfe[[[\x01=\n\x02", 10);
    QTest::newRow("stored as a binary date") << QByteArray("[A]\nB=@Variant(\\0\\0\\0\\xe\\0%\\x8a\\x9b)\n");
    QTest::newRow("a list") << QByteArray("[A]\nB=1, 2\n");
}

void TestQtServices::badSettingsFilesReadAsNothing()
{
    QFETCH(QByteArray, content);
    QDir().mkpath(QFileInfo(settingsPath()).absolutePath());
    QFile file(settingsPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();

    QtServices services;
    QVERIFY(!services.readSetting(QStringLiteral("A/B")));
    QVERIFY(services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
    QCOMPARE(services.readSetting(QStringLiteral("A/B")), std::optional<QString>(QStringLiteral("2026-12-12")));
}

void TestQtServices::settingsThatCannotBeWrittenSaySo()
{
    // A folder where the file should be: neither readable nor writable, even for root.
    QVERIFY(QDir().mkpath(settingsPath()));
    QtServices services;
    QVERIFY(!services.readSetting(QStringLiteral("A/B")));
    QVERIFY(!services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
}

void TestQtServices::lockRefusesASecondHolderUntilReleased()
{
    auto first = std::make_unique<QtServices>();
    QCOMPARE(first->lockSingleInstance(), InstanceLock::Acquired);
    QtServices second;
    QCOMPARE(second.lockSingleInstance(), InstanceLock::HeldElsewhere);
    first.reset();
    QtServices third;
    QCOMPARE(third.lockSingleInstance(), InstanceLock::Acquired);
}

QTEST_GUILESS_MAIN(TestQtServices)
#include "tst_qtservices.moc"
