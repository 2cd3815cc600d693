#include "AppInfo.h"
#include "LockHolder.h"
#include "MessageBoxes.h"
#include "PlatformInstance.h"
#include "QtServices.h"
#include "SingleInstance.h"
#include "TemporaryHome.h"
#include "Translations.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QSettings>
#include <QStyle>
#include <QSysInfo>
#include <QTemporaryDir>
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
    void lockRefusesASecondHolderUntilReleased();
    void aLockNobodyAnswersForIsTakenOver_data();
    void aLockNobodyAnswersForIsTakenOver();
    void messageBoxesCarryTheApplicationTitle_data();
    void messageBoxesCarryTheApplicationTitle();
    void shortMessagesLeaveRoomForTheWholeTitle_data();
    void shortMessagesLeaveRoomForTheWholeTitle();

private:
    QString lockPath() const;
    QTemporaryDir m_home;
};

void TestQtServices::initTestCase()
{
    QVERIFY(useTemporaryHome(m_home));
}

void TestQtServices::init()
{
    // Each test starts with no settings and no lock.
    QSettings store;
    store.clear();
    store.sync();
    QDir().mkpath(m_home.filePath(QStringLiteral("runtime")));
    QFile::setPermissions(m_home.filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::remove(lockPath());
    QDir(lockPath()).removeRecursively();
}

QString TestQtServices::lockPath() const
{
    return Platform::instanceLockFolder() + QStringLiteral("/KZLifePathNumber.lock");
}

void TestQtServices::settingsRoundTrip()
{
    QtServices services;
    QVERIFY(!services.readSetting(QStringLiteral("A/B")));
    QVERIFY(services.writeSetting(QStringLiteral("A/B"), QStringLiteral("2026-12-12")));
    QCOMPARE(services.readSetting(QStringLiteral("A/B")), std::optional<QString>(QStringLiteral("2026-12-12")));
    // Where QSettings itself keeps the program's settings, so older copies
    // read them too.
    QCOMPARE(QSettings().value(QStringLiteral("A/B")).toString(), QStringLiteral("2026-12-12"));
}

void TestQtServices::lockRefusesASecondHolderUntilReleased()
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

void TestQtServices::aLockNobodyAnswersForIsTakenOver_data()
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

void TestQtServices::aLockNobodyAnswersForIsTakenOver()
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

void TestQtServices::messageBoxesCarryTheApplicationTitle_data()
{
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("key"); // what the user presses
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("shownIcon");
    QTest::newRow("information, OK") << MessageIcon::Information << MessageButtons::Ok << int(Qt::Key_Return)
                                     << MessageAnswer::Ok << int(QMessageBox::Information);
    QTest::newRow("stop, OK") << MessageIcon::Stop << MessageButtons::Ok << int(Qt::Key_Escape) << MessageAnswer::Ok
                              << int(QMessageBox::Critical);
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
    QCOMPARE(services.showMessage(nullptr, QStringLiteral("There maybe an update\nDo you?"), icon, buttons), answer);
    QCOMPARE(title, QStringLiteral("KZ Duda Zizi Zadura"));
    QCOMPARE(text, QStringLiteral("There maybe an update\nDo you?"));
    QCOMPARE(iconShown, shownIcon);
}

void TestQtServices::shortMessagesLeaveRoomForTheWholeTitle_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString &language : Translations::available())
        QTest::newRow(qPrintable(language)) << language;
}

void TestQtServices::shortMessagesLeaveRoomForTheWholeTitle()
{
    QFETCH(QString, language);
    Translations::install({language});
    const auto restoreEnglish = qScopeGuard([] { Translations::install({}); });
    // The shortest message there is, "Escribe tu nombre" in Spanish.
    const QString text = QCoreApplication::translate("LifePath", "Please Enter Your First Name");

    QString title;
    int width = 0;
    int titleBarHeight = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        width = box->width();
        titleBarHeight = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
        box->accept();
    });
    QtServices services;
    services.showMessage(nullptr, text, MessageIcon::Information, MessageButtons::Ok);
    QVERIFY(!title.isEmpty());
    // The title in bold, as title bars draw it, beside at least an icon and
    // a close button as wide as the bar is high.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 2 * titleBarHeight;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide for a title that needs %2").arg(width).arg(needed)));
}

KZ_TEST_MAIN_WITH_LOCK_HOLDER(TestQtServices)
#include "tst_qtservices.moc"
