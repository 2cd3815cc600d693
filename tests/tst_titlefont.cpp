/*
 * Tests Platform::followTitleBarFont and Platform::titleBarFont by faking a desktop: an
 * environment naming it, kdeglobals files in the user's and a temporary system config directory, a
 * stub gsettings first on PATH, and FakePortal served on a private dbus-daemon that initTestCase
 * starts and makes the session bus. Each test sets the portal's values and whether its name is
 * owned, calls desktop() for the files and environment, then calls followTitleBarFont and waits
 * for the portal's answers before reading titleBarFont. The data rows give each setup with the
 * font expected, or an empty family for none. The last test checks that a message box is wide
 * enough for its title in a large KDE title font passed through MessageBoxes::setTitleFontSource.
 */
#include "MessageBoxes.h"
#include "PlatformTitleFont.h"
#include "QtServices.h"
#include "TemporaryHome.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHash>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Name m_portalBus owns while portalIsServed(true) holds; settle calls it too.
constexpr auto portalService = "org.freedesktop.portal.Desktop";
// Path at which m_portal stays registered whether or not the name is owned.
constexpr auto portalPath = "/org/freedesktop/portal/desktop";
// Setting groups, passed as the portal's group argument; FakePortal stores each setting as group,
// a space and key.
constexpr auto windowManager = "org.gnome.desktop.wm.preferences";
constexpr auto desktopInterface = "org.gnome.desktop.interface";
// Error name value() replies with for a setting the portal does not hold.
constexpr auto notFound = "org.freedesktop.portal.Error.NotFound";

// A bus of the test's own, where no service is started on demand: the
// desktop's real portal never answers here.
constexpr auto busConfiguration = "<busconfig>\n"
                                  "  <type>session</type>\n"
                                  "  <listen>unix:tmpdir=/tmp</listen>\n"
                                  "  <auth>EXTERNAL</auth>\n"
                                  "  <policy context=\"default\">\n"
                                  "    <allow send_destination=\"*\" eavesdrop=\"true\"/>\n"
                                  "    <allow eavesdrop=\"true\"/>\n"
                                  "    <allow own=\"*\"/>\n"
                                  "  </policy>\n"
                                  "</busconfig>\n";

} // namespace

// The desktop's settings portal as it answers GNOME's settings: ReadOne, or
// only the older Read with its value wrapped once more, as Debian 12's.
class FakePortal : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    // Joined the same way value() looks them up; an absent key gets the NotFound error.
    QHash<QString, QVariant> values; // by "group key"
    // When false, ReadOne answers UnknownMethod, so a caller has to fall back to Read.
    bool hasReadOne = true;
    // Counts every ReadOne and Read, refused ones included; titleFontIsTheDesktops waits for one
    // call per key, or two when ReadOne is refused.
    int asked = 0;

    // Stores the value before emitting SettingChanged, so a listener that reads again on the
    // signal already gets the new value.
    void change(const QString &group, const QString &key, const QVariant &value)
    {
        values.insert(group + QLatin1Char(' ') + key, value);
        Q_EMIT SettingChanged(group, key, QDBusVariant(value));
    }

public Q_SLOTS:
    // NOLINTNEXTLINE(readability-identifier-naming): the portal's own name
    QDBusVariant ReadOne(const QString &group, const QString &key)
    {
        // Counted before the refusal, so a refused ReadOne still counts as a call.
        ++asked;
        if (!hasReadOne) {
            // sendErrorReply turns the reply into an error; the empty value returned next is not
            // sent.
            sendErrorReply(QDBusError::UnknownMethod, QStringLiteral("No such method"));
            return {};
        }
        return value(group, key);
    }

    // NOLINTNEXTLINE(readability-identifier-naming): the portal's own name
    QDBusVariant Read(const QString &group, const QString &key)
    {
        ++asked;
        // Wraps the value in a second QDBusVariant, so the caller receives a variant that holds a
        // variant.
        return QDBusVariant(QVariant::fromValue(value(group, key)));
    }

Q_SIGNALS:
    // NOLINTNEXTLINE(readability-identifier-naming): the portal's own name
    void SettingChanged(const QString &, const QString &, const QDBusVariant &);

private:
    // Replies NotFound for a missing key; the empty result it returns then is replaced on the bus
    // by that error.
    QDBusVariant value(const QString &group, const QString &key)
    {
        const auto found = values.constFind(group + QLatin1Char(' ') + key);
        if (found == values.cend()) {
            sendErrorReply(QLatin1String(notFound), QStringLiteral("no such setting"));
            return {};
        }
        return QDBusVariant(*found);
    }
};

// The desktop's title font as the message boxes learn it: KDE's from its
// settings files, GNOME's from the settings portal, on a bus of the test's
// own.
class TestTitleFont : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();
    void titleFontIsTheDesktops_data();
    void titleFontIsTheDesktops();
    void gnomesFontIsFollowed();
    void messagesLeaveRoomForTheTitleInTheDesktopsFont();

private:
    // Stands in for a desktop: its name, KDE's settings of the user and of
    // the system, and a gsettings on PATH that would answer a font, which
    // no box may wait for. Undone with the returned guard.
    [[nodiscard]] auto desktop(const QString &name, const QString &userKdeGlobals = {},
                               const QString &systemKdeGlobals = {});
    // Owns or releases the portal's name so that it matches served, returning whether that
    // succeeded.
    bool portalIsServed(bool served);
    static void settle();

    // Temporary home; also holds bus.conf, the system config directory and the stub's bin
    // directory.
    QTemporaryDir m_home;
    // The private dbus-daemon, killed and reaped in cleanupTestCase.
    QProcess m_bus;
    // Starts as an unnamed, unconnected connection; initTestCase replaces it with one named portal
    // to the private bus, a peer apart from the program's session connection.
    QDBusConnection m_portalBus{QString()};
    // Exported on m_portalBus for the whole run; each test changes its values and flags.
    FakePortal m_portal;
};

void TestTitleFont::initTestCase()
{
    QVERIFY(useTemporaryHome(m_home));
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    // Without dbus-daemon the whole test case is skipped, not failed.
    if (daemon.isEmpty())
        QSKIP("dbus-daemon (dbus-daemon) is missing");
    const QString configuration = m_home.filePath(QStringLiteral("bus.conf"));
    QFile file(configuration);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The configuration lets any connection own any name and send anywhere, so m_portalBus may
    // take the portal's name.
    file.write(busConfiguration);
    file.close();
    // --print-address makes the daemon write its address as its first line; --nofork keeps it a
    // child that m_bus can kill.
    m_bus.start(daemon,
                {QStringLiteral("--config-file=") + configuration, QStringLiteral("--print-address"),
                 QStringLiteral("--nofork")});
    // Waits up to 10 seconds for the address line.
    QVERIFY(m_bus.waitForReadyRead(10000));
    const QString address = QString::fromUtf8(m_bus.readLine()).trimmed();
    // Set before QDBusConnection::sessionBus() is first used, so the program's session bus is this
    // daemon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    m_portalBus = QDBusConnection::connectToBus(address, QStringLiteral("portal"));
    QVERIFY(m_portalBus.isConnected());
    QVERIFY(m_portalBus.registerObject(QLatin1String(portalPath), &m_portal,
                                       QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    // The program's session bus must be this one, not one reached before.
    QVERIFY(QDBusConnection::sessionBus().isConnected());
    // The program's session connection must show up as a name on the private bus, which holds only
    // if both connect to the same daemon.
    QVERIFY(m_portalBus.interface()->isServiceRegistered(QDBusConnection::sessionBus().baseService()));
}

void TestTitleFont::cleanupTestCase()
{
    // The portal connection is dropped before the daemon is killed.
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    m_bus.kill();
    m_bus.waitForFinished();
}

auto TestTitleFont::desktop(const QString &name, const QString &userKdeGlobals, const QString &systemKdeGlobals)
{
    const QStringList names{QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XDG_CONFIG_DIRS"),
                            QStringLiteral("PATH")};
    // qgetenv gives a null array for an unset variable, which the guard then unsets rather than
    // setting empty.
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
    // Both kdeglobals are removed first, so a file from an earlier call cannot leak into this one;
    // an empty text leaves none.
    QFile::remove(user + QStringLiteral("/kdeglobals"));
    QFile::remove(system + QStringLiteral("/kdeglobals"));
    if (!userKdeGlobals.isEmpty())
        write(user + QStringLiteral("/kdeglobals"), userKdeGlobals);
    if (!systemKdeGlobals.isEmpty())
        write(system + QStringLiteral("/kdeglobals"), systemKdeGlobals);
    // Written into bin, which goes first on PATH below, so any gsettings run finds this stub.
    write(bin + QStringLiteral("/gsettings"), QStringLiteral("#!/bin/sh\necho \"'Cantarell Bold 11'\"\n"));
    QFile::setPermissions(bin + QStringLiteral("/gsettings"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CURRENT_DESKTOP", name.toUtf8());
    // XDG_CONFIG_DIRS becomes only the temporary system directory, so no real system kdeglobals is
    // read.
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));
    qputenv("PATH", QFile::encodeName(bin) + ':' + saved.value(QStringLiteral("PATH")));
    // The guard holds saved by value and so still restores after desktop() returns; the files it
    // wrote stay until the next call replaces them.
    return qScopeGuard([saved] {
        for (auto variable = saved.cbegin(); variable != saved.cend(); ++variable) {
            if (variable.value().isNull())
                qunsetenv(qPrintable(variable.key()));
            else
                qputenv(qPrintable(variable.key()), variable.value());
        }
    });
}

bool TestTitleFont::portalIsServed(bool served)
{
    const QString name = QLatin1String(portalService);
    // Nothing to do when the name is already in the wanted state.
    if (served == m_portalBus.interface()->isServiceRegistered(name))
        return true;
    return served ? m_portalBus.registerService(name) : m_portalBus.unregisterService(name);
}

void TestTitleFont::settle()
{
    // Calls are answered in turn: once a later one is, every answer before
    // it has reached the program.
    QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(portalService), QLatin1String(portalPath),
                                                       QStringLiteral("org.freedesktop.portal.Settings"),
                                                       QStringLiteral("Read"));
    // The reply may be an error, since the fake holds no such setting and the name may be unowned;
    // only its arrival matters.
    call << QStringLiteral("none") << QStringLiteral("none");
    // BlockWithGui keeps processing events while it waits, so the program's own pending replies
    // can be delivered.
    QDBusConnection::sessionBus().call(call, QDBus::BlockWithGui);
    // Lets slots queued by those replies run before the caller reads the font.
    QCoreApplication::processEvents();
}

void TestTitleFont::titleFontIsTheDesktops_data()
{
    QTest::addColumn<QString>("desktopName");
    QTest::addColumn<QString>("userKdeGlobals");
    QTest::addColumn<QString>("systemKdeGlobals");
    // The portal's titlebar-uses-system-font, titlebar-font and the
    // desktop's font-name; an empty one it has not; none: no portal.
    QTest::addColumn<QVariantList>("portal");
    QTest::addColumn<bool>("hasReadOne");
    QTest::addColumn<QString>("family"); // empty: no font known
    QTest::addColumn<double>("pointSize");
    QTest::addColumn<int>("pixelSize");
    QTest::addColumn<int>("weight");
    QTest::addColumn<bool>("italic");

    // activeFont fields: family, point size 14, pixel size -1, and weight 75, which the rows
    // expect as QFont::Bold.
    const QString bigBold = QStringLiteral("[WM]\nactiveFont=DejaVu Sans,14,-1,5,75,0,0,0,0,0\n");
    // titlebar-uses-system-font is false, so titlebar-font decides; font-name is left out.
    const QVariantList cantarell{false, QStringLiteral("Cantarell Bold 11"), QVariant()};
    // Columns in order: desktop, user and system kdeglobals, portal values, hasReadOne, then
    // family, point size, pixel size, weight and italic expected.
    QTest::newRow("KDE, the user's") << "KDE" << bigBold << "" << QVariantList() << true << "DejaVu Sans" << 14.0 << -1
                                     << int(QFont::Bold) << false;
    // Qt 6's longer field list with weight 600 and the italic field set, expected as DemiBold
    // italic.
    QTest::newRow("KDE, written by Qt 6")
        << "KDE"
        << "[WM]\nactiveFont=Noto Sans,11,-1,5,600,1,0,0,0,0,0,0,0,0,0,1\n"
        << "" << QVariantList() << true << "Noto Sans" << 11.0 << -1 << int(QFont::DemiBold) << true;
    // The user's file has only a [General] font, so the system's activeFont, written with the [$e]
    // marker, is used.
    QTest::newRow("KDE, the system's where the user has none")
        << "KDE"
        << "[General]\nfont=Noto Sans,10,-1,5,50,0,0,0,0,0\n"
        << "[WM]\nactiveFont[$e]=Liberation Sans,12,-1,5,50,0,0,0,0,0\n"
        << QVariantList() << true << "Liberation Sans" << 12.0 << -1 << int(QFont::Normal) << false;
    QTest::newRow("KDE, the user's over the system's")
        << "KDE" << bigBold << "[WM]\nactiveFont=Liberation Sans,12,-1,5,50,0,0,0,0,0\n"
        << QVariantList() << true << "DejaVu Sans" << 14.0 << -1 << int(QFont::Bold) << false;
    // activeFont under [Colors:WM] does not count, and [WM] without activeFont gives no font.
    QTest::newRow("KDE, the key in other groups only")
        << "KDE"
        << "[Colors:WM]\nactiveFont=DejaVu Sans,14,-1,5,75,0,0,0,0,0\n[WM]\nactiveBackground=1,2,3\n"
        << "" << QVariantList() << true << "" << 0.0 << -1 << 0 << false;
    // On GNOME the user's kdeglobals is ignored and the portal's font is used.
    QTest::newRow("GNOME's title bar font")
        << "GNOME" << bigBold << "" << cantarell << true << "Cantarell" << 11.0 << -1 << int(QFont::Bold) << false;
    // With ReadOne refused the answers come through Read, wrapped twice.
    QTest::newRow("GNOME, a portal with Read only")
        << "GNOME"
        << ""
        << "" << cantarell << false << "Cantarell" << 11.0 << -1 << int(QFont::Bold) << false;
    // A desktop list containing GNOME still counts; of the comma-separated families the first is
    // kept, and Semi-Bold and Italic both apply.
    QTest::newRow("GNOME, a list of families and two styles")
        << "ubuntu:GNOME"
        << ""
        << "" << QVariantList{false, QStringLiteral("Noto Sans, Sans Semi-Bold Italic 12.5"), QVariant()} << true
        << "Noto Sans" << 12.5 << -1 << int(QFont::DemiBold) << true;
    // A size ending in px sets the pixel size, leaving pointSizeF at -1.
    QTest::newRow("GNOME, in pixels") << "GNOME"
                                      << ""
                                      << "" << QVariantList{false, QStringLiteral("DejaVu Serif 16px"), QVariant()}
                                      << false << "DejaVu Serif" << -1.0 << 16 << int(QFont::Normal) << false;
    // With titlebar-uses-system-font true, font-name's family and size are used, made bold, and
    // titlebar-font is ignored.
    QTest::newRow("GNOME, the desktop's font in bold")
        << "GNOME"
        << ""
        << "" << QVariantList{true, QStringLiteral("Cantarell Bold 20"), QStringLiteral("Cantarell 11")} << true
        << "Cantarell" << 11.0 << -1 << int(QFont::Bold) << false;
    // With no titlebar-uses-system-font value, titlebar-font is used.
    QTest::newRow("GNOME, the title bar's font where the portal tells no choice")
        << "GNOME"
        << ""
        << "" << QVariantList{QVariant(), QStringLiteral("Cantarell Bold 20"), QStringLiteral("Cantarell 11")} << false
        << "Cantarell" << 20.0 << -1 << int(QFont::Bold) << false;
    // With the portal's name unowned no font is learnt, though the stub gsettings would print one.
    QTest::newRow("GNOME, no portal (and no process asked)")
        << "GNOME"
        << ""
        << "" << QVariantList() << true << "" << 0.0 << -1 << 0 << false;
    // The name is owned but every read answers NotFound.
    QTest::newRow("GNOME, the portal without the settings")
        << "GNOME"
        << ""
        << "" << QVariantList{QVariant(), QVariant(), QVariant()} << false << "" << 0.0 << -1 << 0 << false;
    // A font string without a size gives no font.
    QTest::newRow("GNOME, no size") << "GNOME"
                                    << ""
                                    << "" << QVariantList{false, QStringLiteral("Cantarell Bold"), QVariant()} << true
                                    << "" << 0.0 << -1 << 0 << false;
    // Neither KDE nor GNOME: no font, even with kdeglobals and the portal both set.
    QTest::newRow("another desktop") << "XFCE" << bigBold << "" << cantarell << true << "" << 0.0 << -1 << 0 << false;
}

void TestTitleFont::titleFontIsTheDesktops()
{
    QFETCH(QString, desktopName);
    QFETCH(QString, userKdeGlobals);
    QFETCH(QString, systemKdeGlobals);
    QFETCH(QVariantList, portal);
    QFETCH(bool, hasReadOne);
    QFETCH(QString, family);
    QFETCH(double, pointSize);
    QFETCH(int, pixelSize);
    QFETCH(int, weight);
    QFETCH(bool, italic);

    const QStringList keys{QLatin1String(windowManager) + QStringLiteral(" titlebar-uses-system-font"),
                           QLatin1String(windowManager) + QStringLiteral(" titlebar-font"),
                           QLatin1String(desktopInterface) + QStringLiteral(" font-name")};
    m_portal.values.clear();
    // Each valid entry becomes the setting at the same position in keys; an invalid QVariant
    // leaves that setting out.
    for (qsizetype at = 0; at < portal.size() && at < keys.size(); ++at) {
        if (portal.at(at).isValid())
            m_portal.values.insert(keys.at(at), portal.at(at));
    }
    m_portal.hasReadOne = hasReadOne;
    m_portal.asked = 0;
    // An empty portal list releases the name, so the program finds no portal at all.
    QVERIFY(portalIsServed(!portal.isEmpty()));

    // restore lives to the end of the row and puts the environment back then, also when a check
    // fails.
    const auto restore = desktop(desktopName, userKdeGlobals, systemKdeGlobals);
    Platform::followTitleBarFont();
    // Once every answer has come.
    if (!portal.isEmpty() && desktopName.contains(QLatin1String("GNOME")))
        QTRY_COMPARE(m_portal.asked, int(keys.size()) * (hasReadOne ? 1 : 2));
    // Also makes sure replies have arrived in rows where nothing is counted.
    settle();
    const std::optional<QFont> learnt = Platform::titleBarFont();
    // An empty family means no font is expected; the failure message shows the font found.
    if (family.isEmpty()) {
        QVERIFY2(!learnt, qPrintable(learnt ? learnt->toString() : QString()));
        return;
    }
    QVERIFY(learnt);
    const QFont &font = *learnt;
    QCOMPARE(font.family(), family);
    // pointSizeF is -1 for a font set in pixels and pixelSize -1 for one set in points, so both
    // are compared.
    QCOMPARE(font.pointSizeF(), pointSize);
    QCOMPARE(font.pixelSize(), pixelSize);
    QCOMPARE(int(font.weight()), weight);
    QCOMPARE(font.italic(), italic);
}

void TestTitleFont::gnomesFontIsFollowed()
{
    const QString wm = QLatin1String(windowManager);
    m_portal.values = {{wm + QStringLiteral(" titlebar-uses-system-font"), false},
                       {wm + QStringLiteral(" titlebar-font"), QStringLiteral("Cantarell Bold 11")},
                       {QLatin1String(desktopInterface) + QStringLiteral(" font-name"), QStringLiteral("Cantarell 9")}};
    // Read only, so the first lookup and every reread go through the twice-wrapped Read.
    m_portal.hasReadOne = false;
    QVERIFY(portalIsServed(true));
    const auto restore = desktop(QStringLiteral("GNOME"));
    Platform::followTitleBarFont();
    const auto pointSize = [] {
        const std::optional<QFont> font = Platform::titleBarFont();
        return font ? font->pointSizeF() : 0.0;
    };
    // QTRY_COMPARE polls, since the portal's answers arrive while events are processed.
    QTRY_COMPARE(pointSize(), 11.0);

    // Emits SettingChanged; the program has to read again to reach 20.
    m_portal.change(wm, QStringLiteral("titlebar-font"), QStringLiteral("Cantarell Bold 20"));
    QTRY_COMPARE(pointSize(), 20.0);
    // Another setting changes nothing.
    m_portal.change(QLatin1String(desktopInterface), QStringLiteral("font-name"), QStringLiteral("Cantarell 13"));
    // Switching to the system font makes font-name's 13 points the title font.
    m_portal.change(wm, QStringLiteral("titlebar-uses-system-font"), true);
    QTRY_COMPARE(pointSize(), 13.0);
    // Bold though font-name names no weight.
    QVERIFY(Platform::titleBarFont()->bold());
}

void TestTitleFont::messagesLeaveRoomForTheTitleInTheDesktopsFont()
{
    // A title font far larger than the application's, as KDE may set it.
    const auto restore = desktop(QStringLiteral("KDE"),
                                 QStringLiteral("[WM]\nactiveFont=DejaVu Sans,22,-1,5,75,0,0,0,0,0\n"), QString());
    Platform::followTitleBarFont();
    // Message boxes learn their title font through this source; the guard below clears it even
    // when a check fails.
    MessageBoxes::setTitleFontSource(&Platform::titleBarFont);
    const auto unset = qScopeGuard([] { MessageBoxes::setTitleFontSource({}); });

    QString title;
    int width = 0;
    // Runs once the message box's modal loop has started, records its title and width, and accepts
    // it so showMessage returns.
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
    // An empty title means the timer found no active modal message box.
    QVERIFY(!title.isEmpty());
    QFont titleFont(QStringLiteral("DejaVu Sans"), 22);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // The title, and beside it an icon and two buttons, each about one and a
    // half times the font's height, as KDE's Breeze draws them.
    const int needed = metrics.horizontalAdvance(title) + 3 * metrics.height() * 3 / 2;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide for a title that needs %2").arg(width).arg(needed)));
}

QTEST_MAIN(TestTitleFont)
#include "tst_titlefont.moc"
