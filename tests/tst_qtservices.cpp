#include "AppInfo.h"
#include "QtServices.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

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
    void messageBoxesCarryTheApplicationTitle_data();
    void messageBoxesCarryTheApplicationTitle();
    void clipboardIsEmptied();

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

void TestQtServices::messageBoxesCarryTheApplicationTitle_data()
{
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("key");  // what the user presses
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("shownIcon");
    QTest::newRow("information, OK") << MessageIcon::Information << MessageButtons::Ok << int(Qt::Key_Return)
                                     << MessageAnswer::Ok << int(QMessageBox::Information);
    QTest::newRow("stop, OK") << MessageIcon::Stop << MessageButtons::Ok << int(Qt::Key_Escape)
                              << MessageAnswer::Ok << int(QMessageBox::Critical);
    QTest::newRow("Yes is the default") << MessageIcon::Information << MessageButtons::YesNo << int(Qt::Key_Return)
                                        << MessageAnswer::Yes << int(QMessageBox::Information);
    QTest::newRow("Esc answers No") << MessageIcon::Information << MessageButtons::YesNo << int(Qt::Key_Escape)
                                    << MessageAnswer::No << int(QMessageBox::Information);
}

void TestQtServices::messageBoxesCarryTheApplicationTitle()
{
    QFETCH(MessageIcon, icon);
    QFETCH(MessageButtons, buttons);
    QFETCH(int, key);
    QFETCH(MessageAnswer, answer);
    QFETCH(int, shownIcon);

    QString title;
    QString text;
    int iconShown = -1;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        iconShown = box->icon();
        QTest::keyClick(box, Qt::Key(key));
    });
    QtServices services;
    QCOMPARE(services.showMessage(nullptr, QStringLiteral("There maybe an update\rDo you?"), icon, buttons), answer);
    QCOMPARE(title, QStringLiteral("KZ Duda Zizi Zadura"));
    QCOMPARE(text, QStringLiteral("There maybe an update\nDo you?"));  // the lone CR breaks the line
    QCOMPARE(iconShown, shownIcon);
}

void TestQtServices::clipboardIsEmptied()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("copied elsewhere"));
    QtServices services;
    services.clearClipboard();
    QVERIFY(QGuiApplication::clipboard()->text().isEmpty());
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
