/*
 * Checks on Windows that the program's settings are stored as text under the user's registry key,
 * that a reminder date stored as any other kind of value is read as no date, and that an instance
 * lock is freed when its holder is killed. Before each test, init deletes the organization's whole
 * registry tree and the lock file, so no test sees what another one or an earlier run left behind.
 * initTestCase must run first: it sets the organization and application names that subKey() also
 * builds the key from.
 */
#include "AppInfo.h"
#include "LockHolder.h"
#include "PlatformInstance.h"
#include "QtServices.h"
#include "UpdateReminder.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTest>

#include <windows.h>

// Lets DWORD be a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(DWORD)

// The program's settings in the registry and its instance lock on Windows:
// whatever is found there, a start reads no date from it rather than fail.
class TestRegistry : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void settingsLiveInTheUsersKey();
    void aValueOfAnotherTypeIsNoStoredDate_data();
    void aValueOfAnotherTypeIsNoStoredDate();
    void aLockLeftByAKilledCopyDoesNotBlock();

private:
    // The key under HKEY_CURRENT_USER where the tests expect the reminder's value: organization,
    // then application, then the UpdateReminder group, separated by backslashes.
    static QString subKey();
    // A fixed file name in the platform's lock folder; init removes it so each test starts with no
    // lock held.
    QString lockPath() const { return Platform::instanceLockFolder() + QStringLiteral("/KZLifePathNumber.lock"); }
};

QString TestRegistry::subKey()
{
    return QStringLiteral("Software\\%1\\%2\\UpdateReminder")
        .arg(QLatin1String(AppInfo::organizationName), QLatin1String(AppInfo::applicationName));
}

void TestRegistry::initTestCase()
{
    // These names must match the ones subKey() uses, or the values QtServices writes would not be
    // found under that key.
    QCoreApplication::setOrganizationName(QLatin1String(AppInfo::organizationName));
    QCoreApplication::setApplicationName(QLatin1String(AppInfo::applicationName));
}

void TestRegistry::init()
{
    // Deleting the tree removes every subkey and value below it; if the key does not exist yet,
    // the returned error is ignored.
    const std::wstring key =
        QStringLiteral("Software\\%1").arg(QLatin1String(AppInfo::organizationName)).toStdWString();
    ::RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
    QFile::remove(lockPath());
}

void TestRegistry::settingsLiveInTheUsersKey()
{
    QtServices services;
    QVERIFY(services.writeSetting(UpdateReminder::settingsKey(), QStringLiteral("2026-12-12")));
    // 64 wide characters, so size starts at 128 bytes; RegGetValueW updates it to the length it
    // actually read.
    wchar_t text[64] = {};
    DWORD size = sizeof text;
    DWORD type = 0;
    const std::wstring key = subKey().toStdWString();
    // RRF_RT_ANY takes a value of any type, so the type can be compared separately below instead
    // of making the read fail.
    QCOMPARE(::RegGetValueW(HKEY_CURRENT_USER, key.c_str(), L"LastReminderDate", RRF_RT_ANY, &type, text, &size),
             LONG(ERROR_SUCCESS));
    QCOMPARE(type, DWORD(REG_SZ));
    QCOMPARE(QString::fromWCharArray(text), QStringLiteral("2026-12-12"));
    // Reading back through the program's own service must give the same text the registry holds.
    QCOMPARE(services.readSetting(UpdateReminder::settingsKey()), std::optional(QStringLiteral("2026-12-12")));
}

void TestRegistry::aValueOfAnotherTypeIsNoStoredDate_data()
{
    QTest::addColumn<DWORD>("type");
    QTest::addColumn<QByteArray>("data");
    const QDate today = QDate::currentDate();
    const QByteArray dateText = QByteArray::fromRawData(
        reinterpret_cast<const char *>(today.addDays(-30).toString(Qt::ISODate).utf16()), 10 * sizeof(wchar_t));
    // Each row writes raw bytes of a given registry type as the stored date; none of them may be
    // taken as a date.
    QTest::newRow("a number") << DWORD(REG_DWORD) << QByteArray("\x01\x02\x03\x04", 4);
    QTest::newRow("a large number") << DWORD(REG_QWORD) << QByteArray(8, '\x7f');
    QTest::newRow("binary garbage") << DWORD(REG_BINARY) << QByteArray("\x00\xff\xfe[[[\x01=\n\x02", 10);
    // A list holding a date from 30 days earlier, ended by two wide null characters, is still
    // expected not to count as a stored date, because it is not plain text.
    QTest::newRow("a list") << DWORD(REG_MULTI_SZ) << dateText + QByteArray(4, '\0');
    QTest::newRow("text that is no date") << DWORD(REG_SZ) << QByteArray("n\0e\0x\0t\0\0\0", 10);
    QTest::newRow("text without its end") << DWORD(REG_SZ) << QByteArray("2\0000\0002\0", 6);
}

void TestRegistry::aValueOfAnotherTypeIsNoStoredDate()
{
    QFETCH(DWORD, type);
    QFETCH(QByteArray, data);
    const std::wstring key = subKey().toStdWString();
    // RegSetKeyValueW creates the subkey if it is missing, so this works right after init has
    // deleted the whole tree.
    QCOMPARE(::RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), L"LastReminderDate", type, data.constData(),
                               static_cast<DWORD>(data.size())),
             LONG(ERROR_SUCCESS));

    // As a start finds it: nothing usable stored, so today is stored and
    // nothing is asked.
    QtServices services;
    const std::optional<QString> stored = services.readSetting(UpdateReminder::settingsKey());
    // The stored value must not parse as a date. With no date, decide must choose to store today
    // rather than fail.
    QVERIFY(!UpdateReminder::parseStoredDate(stored));
    QCOMPARE(UpdateReminder::decide(UpdateReminder::parseStoredDate(stored), QDate::currentDate()),
             UpdateReminder::Decision::StoreToday);
    // Writing today as ISO text must replace the unusable value, so that reading it back gives
    // that text.
    QVERIFY(services.writeSetting(UpdateReminder::settingsKey(), QDate::currentDate().toString(Qt::ISODate)));
    QCOMPARE(services.readSetting(UpdateReminder::settingsKey()),
             std::optional(QDate::currentDate().toString(Qt::ISODate)));
}

void TestRegistry::aLockLeftByAKilledCopyDoesNotBlock()
{
    // A process that holds the lock as the program does, then is killed as
    // Task Manager kills: nothing runs at exit.
    QProcess holder;
    // While the helper process holds the lock, a new start must be told it is held elsewhere.
    QVERIFY(LockHolder::start(holder, lockPath()));
    QCOMPARE(QtServices().lockSingleInstance(), InstanceLock::HeldElsewhere);
    // QProcess::kill ends the process abruptly, so none of its exit code runs. Waiting up to 30000
    // ms makes sure it has ended before the next start tries the lock.
    holder.kill();
    QVERIFY(holder.waitForFinished(30000));

    QtServices next;
    // With its holder gone, the lock must be free again, even though nothing released it.
    QCOMPARE(next.lockSingleInstance(), InstanceLock::Acquired);
}

KZ_TEST_MAIN_WITH_LOCK_HOLDER(TestRegistry)

#include "tst_registry.moc"
