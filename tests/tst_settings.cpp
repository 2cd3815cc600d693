#include "QtServices.h"
#include "TemporaryHome.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// The real settings store, on real files in a temporary home.
class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void settingsRoundTrip();

private:
    QTemporaryDir m_home;
};

void TestSettings::initTestCase()
{
    QVERIFY(useTemporaryHome(m_home));
}

void TestSettings::init()
{
    // Each test starts with no settings.
    QSettings store;
    store.clear();
    store.sync();
}

void TestSettings::settingsRoundTrip()
{
    QtServices services;
    QVERIFY(!services.readSetting(QStringLiteral("A/B")));
    QVERIFY(services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
    QCOMPARE(services.readSetting(QStringLiteral("A/B")), std::optional<QString>(QStringLiteral("2026-12-12")));
    // Where QSettings itself keeps the program's settings, so older copies
    // read them too.
    QCOMPARE(QSettings().value(QStringLiteral("A/B")).toString(), QStringLiteral("2026-12-12"));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
