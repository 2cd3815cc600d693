#include "AppInfo.h"
#include "LockHolder.h"
#include "MessageBoxes.h"
#include "PlatformInstance.h"
#include "PlatformTitleFont.h"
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
    void titleFontIsTheDesktops_data();
    void titleFontIsTheDesktops();
    void messagesLeaveRoomForTheTitleInTheDesktopsFont();

private:
    QString lockPath() const;
    // Stands in for a desktop: its name, KDE's settings of the user and of
    // the system, and a gsettings answering GNOME's three font settings (an
    // empty one answered with a failure). Undone with the returned guard.
    [[nodiscard]] auto desktop(const QString &name, const QString &userKdeGlobals, const QString &systemKdeGlobals,
                               const QStringList &gsettingsLines = {});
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

auto TestQtServices::desktop(const QString &name, const QString &userKdeGlobals, const QString &systemKdeGlobals,
                             const QStringList &gsettingsLines)
{
    const QStringList names{QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XDG_CONFIG_DIRS"),
                            QStringLiteral("PATH")};
    QHash<QString, QByteArray> saved;
    for (const QString &variable : names)
        saved.insert(variable, qgetenv(qPrintable(variable)));
    const QString user = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString system = m_home.filePath(QStringLiteral("system-config"));
    const QString bin = m_home.filePath(QStringLiteral("bin"));
    const auto write = [](const QString &path, const QString &text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    };
    QFile::remove(user + QStringLiteral("/kdeglobals"));
    QFile::remove(system + QStringLiteral("/kdeglobals"));
    if (!userKdeGlobals.isEmpty())
        write(user + QStringLiteral("/kdeglobals"), userKdeGlobals);
    if (!systemKdeGlobals.isEmpty())
        write(system + QStringLiteral("/kdeglobals"), systemKdeGlobals);
    const QStringList keys{QStringLiteral("org.gnome.desktop.wm.preferences titlebar-uses-system-font"),
                           QStringLiteral("org.gnome.desktop.wm.preferences titlebar-font"),
                           QStringLiteral("org.gnome.desktop.interface font-name")};
    QString script = QStringLiteral("#!/bin/sh\ncase \"$1 $2 $3\" in\n");
    for (qsizetype at = 0; at < keys.size() && at < gsettingsLines.size(); ++at) {
        if (!gsettingsLines.at(at).isEmpty())
            script += QStringLiteral("\"get %1\") echo \"%2\" ;;\n").arg(keys.at(at), gsettingsLines.at(at));
    }
    script += QStringLiteral("*) exit 1 ;;\nesac\n");
    write(bin + QStringLiteral("/gsettings"), script);
    QFile::setPermissions(bin + QStringLiteral("/gsettings"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CURRENT_DESKTOP", name.toUtf8());
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));
    qputenv("PATH", QFile::encodeName(bin) + ':' + saved.value(QStringLiteral("PATH")));
    return qScopeGuard([saved] {
        for (auto variable = saved.cbegin(); variable != saved.cend(); ++variable) {
            if (variable.value().isNull())
                qunsetenv(qPrintable(variable.key()));
            else
                qputenv(qPrintable(variable.key()), variable.value());
        }
    });
}

void TestQtServices::titleFontIsTheDesktops_data()
{
    QTest::addColumn<QString>("desktopName");
    QTest::addColumn<QString>("userKdeGlobals");
    QTest::addColumn<QString>("systemKdeGlobals");
    QTest::addColumn<QStringList>("gsettingsLines");
    QTest::addColumn<QString>("family"); // empty: no font known
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");

    const QString bigBold = QStringLiteral("[WM]\nactiveFont=DejaVu Sans,14,-1,5,75,0,0,0,0,0\n");
    QTest::newRow("KDE, the user's") << "KDE" << bigBold << "" << QStringList() << "DejaVu Sans" << 14.0 << -1
                                     << int(QFont::Bold) << false;
    QTest::newRow("KDE, written by Qt 6")
        << "KDE"
        << "[WM]\nactiveFont=Noto Sans,11,-1,5,600,1,0,0,0,0,0,0,0,0,0,1\n"
        << "" << QStringList() << "Noto Sans" << 11.0 << -1 << int(QFont::DemiBold) << true;
    QTest::newRow("KDE, the system's where the user has none")
        << "KDE"
        << "[General]\nfont=Noto Sans,10,-1,5,50,0,0,0,0,0\n"
        << "[WM]\nactiveFont[$e]=Liberation Sans,12,-1,5,50,0,0,0,0,0\n"
        << QStringList() << "Liberation Sans" << 12.0 << -1 << int(QFont::Normal) << false;
    QTest::newRow("KDE, the user's over the system's")
        << "KDE" << bigBold << "[WM]\nactiveFont=Liberation Sans,12,-1,5,50,0,0,0,0,0\n"
        << QStringList() << "DejaVu Sans" << 14.0 << -1 << int(QFont::Bold) << false;
    QTest::newRow("KDE, the key in other groups only")
        << "KDE"
        << "[Colors:WM]\nactiveFont=DejaVu Sans,14,-1,5,75,0,0,0,0,0\n[WM]\nactiveBackground=1,2,3\n"
        << "" << QStringList() << "" << 0.0 << -1 << 0 << false;
    QTest::newRow("GNOME's title bar font")
        << "GNOME" << bigBold << "" << QStringList{QStringLiteral("false"), QStringLiteral("'Cantarell Bold 11'")}
        << "Cantarell" << 11.0 << -1 << int(QFont::Bold) << false;
    QTest::newRow("GNOME, a list of families and two styles")
        << "ubuntu:GNOME"
        << ""
        << "" << QStringList{QStringLiteral("false"), QStringLiteral("'Noto Sans, Sans Semi-Bold Italic 12.5'")}
        << "Noto Sans" << 12.5 << -1 << int(QFont::DemiBold) << true;
    QTest::newRow("GNOME, in pixels") << "GNOME"
                                      << ""
                                      << ""
                                      << QStringList{QStringLiteral("false"), QStringLiteral("'DejaVu Serif 16px'")}
                                      << "DejaVu Serif" << -1.0 << 16 << int(QFont::Normal) << false;
    QTest::newRow("GNOME, the desktop's font in bold")
        << "GNOME"
        << ""
        << ""
        << QStringList{QStringLiteral("true"), QStringLiteral("'Cantarell Bold 20'"), QStringLiteral("'Cantarell 11'")}
        << "Cantarell" << 11.0 << -1 << int(QFont::Bold) << false;
    QTest::newRow("GNOME, gsettings failing") << "GNOME"
                                              << ""
                                              << "" << QStringList() << "" << 0.0 << -1 << 0 << false;
    QTest::newRow("GNOME, no size") << "GNOME"
                                    << ""
                                    << "" << QStringList{QStringLiteral("false"), QStringLiteral("'Cantarell Bold'")}
                                    << "" << 0.0 << -1 << 0 << false;
    QTest::newRow("another desktop") << "XFCE" << bigBold << ""
                                     << QStringList{QStringLiteral("false"), QStringLiteral("'Cantarell Bold 11'")}
                                     << "" << 0.0 << -1 << 0 << false;
}

void TestQtServices::titleFontIsTheDesktops()
{
    // KDE's and GNOME's settings are read on Linux; Windows asks the system.
    if (QSysInfo::kernelType() != QLatin1String("linux"))
        QSKIP("the desktop's title font comes from the system on this platform");
    QFETCH(QString, desktopName);
    QFETCH(QString, userKdeGlobals);
    QFETCH(QString, systemKdeGlobals);
    QFETCH(QStringList, gsettingsLines);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);

    const auto restore = desktop(desktopName, userKdeGlobals, systemKdeGlobals, gsettingsLines);
    const std::optional<QFont> font = Platform::titleBarFont();
    if (family.isEmpty()) {
        QVERIFY2(!font, qPrintable(font ? font->toString() : QString()));
        return;
    }
    QVERIFY(font);
    QCOMPARE(font->family(), family);
    QCOMPARE(font->pointSizeF(), pointSize);
    QCOMPARE(font->pixelSize(), pixelSize);
    QCOMPARE(int(font->weight()), weight);
    QCOMPARE(font->italic(), italic);
}

void TestQtServices::messagesLeaveRoomForTheTitleInTheDesktopsFont()
{
    // KDE's and GNOME's settings are read on Linux; Windows asks the system.
    if (QSysInfo::kernelType() != QLatin1String("linux"))
        QSKIP("the desktop's title font comes from the system on this platform");
    // A title font far larger than the application's, as KDE may set it.
    const auto restore = desktop(QStringLiteral("KDE"),
                                 QStringLiteral("[WM]\nactiveFont=DejaVu Sans,22,-1,5,75,0,0,0,0,0\n"), QString());
    MessageBoxes::setTitleFontSource(&Platform::titleBarFont);
    const auto unset = qScopeGuard([] { MessageBoxes::setTitleFontSource({}); });

    QString title;
    int width = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        width = box->width();
        box->accept();
    });
    QtServices services;
    services.showMessage(nullptr, QStringLiteral("Please Enter Your Last Name"), MessageIcon::Information,
                         MessageButtons::Ok);
    QVERIFY(!title.isEmpty());
    QFont titleFont(QStringLiteral("DejaVu Sans"), 22);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // The title, and beside it an icon and two buttons, each about one and a
    // half times the font's height, as KDE's Breeze draws them.
    const int needed = metrics.horizontalAdvance(title) + 3 * metrics.height() * 3 / 2;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide for a title that needs %2").arg(width).arg(needed)));
}

KZ_TEST_MAIN_WITH_LOCK_HOLDER(TestQtServices)
#include "tst_qtservices.moc"
