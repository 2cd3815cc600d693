/*
 * Checks Platform::titleBarFont against fake desktops on Linux, and checks that message boxes grow
 * wide enough for their title in that font. The desktop helper writes user and system kdeglobals
 * files into the temporary home and puts a shell script named gsettings first on PATH. It also
 * sets XDG_CURRENT_DESKTOP and XDG_CONFIG_DIRS, and the guard it returns puts those three
 * variables back. Each data row pairs one such desktop with the font expected, where an empty
 * family means no font at all. The message test sets MessageBoxes' title font source, shows a box
 * through QtServices and reads its title and width from a zero-delay timer.
 */
#include "MessageBoxes.h"
#include "PlatformTitleFont.h"
#include "QtServices.h"
#include "TemporaryHome.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// The desktop's title font, read from the desktop's own settings in a
// temporary home, and the room the message boxes leave for it.
class TestQtServices : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void titleFontIsTheDesktops_data();
    void titleFontIsTheDesktops();
    void messagesLeaveRoomForTheTitleInTheDesktopsFont();

private:
    // Stands in for a desktop: its name, KDE's settings of the user and of
    // the system, and a gsettings answering GNOME's three font settings (an
    // empty one answered with a failure). Undone with the returned guard.
    [[nodiscard]] auto desktop(const QString &name, const QString &userKdeGlobals, const QString &systemKdeGlobals,
                               const QStringList &gsettingsLines = {});
    // Kept for the whole test object, so the system-config and bin directories it holds stay until
    // the last test ends.
    QTemporaryDir m_home;
};

void TestQtServices::initTestCase()
{
    QVERIFY(useTemporaryHome(m_home));
}

auto TestQtServices::desktop(const QString &name, const QString &userKdeGlobals, const QString &systemKdeGlobals,
                             const QStringList &gsettingsLines)
{
    const QStringList names{QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("XDG_CONFIG_DIRS"),
                            QStringLiteral("PATH")};
    // Read before anything is changed. An unset variable reads as a null byte array, which the
    // guard turns back into an unset variable rather than an empty one.
    QHash<QString, QByteArray> saved;
    for (const QString &variable : names)
        saved.insert(variable, qgetenv(qPrintable(variable)));
    // The user's kdeglobals goes under XDG_CONFIG_HOME as it stands after initTestCase set up the
    // temporary home.
    const QString user = qEnvironmentVariable("XDG_CONFIG_HOME");
    const QString system = m_home.filePath(QStringLiteral("system-config"));
    const QString bin = m_home.filePath(QStringLiteral("bin"));
    const auto write = [](const QString &path, const QString &text) {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    };
    // Both files are removed first, so a row that gives no text for one does not see the file a
    // previous row wrote.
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
    // One case arm is added per non-empty line, matched against "get schema key". Keys past the
    // end of the list, or with an empty line, fall to the last arm and exit with status 1. With
    // two lines, for example, the two title bar keys are answered and font-name fails.
    for (qsizetype at = 0; at < keys.size() && at < gsettingsLines.size(); ++at) {
        if (!gsettingsLines.at(at).isEmpty())
            script += QStringLiteral("\"get %1\") echo \"%2\" ;;\n").arg(keys.at(at), gsettingsLines.at(at));
    }
    script += QStringLiteral("*) exit 1 ;;\nesac\n");
    write(bin + QStringLiteral("/gsettings"), script);
    // Execute permission is needed for the shell to run the script when it is found on PATH.
    QFile::setPermissions(bin + QStringLiteral("/gsettings"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("XDG_CURRENT_DESKTOP", name.toUtf8());
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));
    // bin goes before the saved PATH, so this script is found before any real gsettings.
    qputenv("PATH", QFile::encodeName(bin) + ':' + saved.value(QStringLiteral("PATH")));
    // The guard captures the saved values by copy, so it still works after desktop has returned.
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

    // In this font string the second field is the point size and the third the pixel size, where
    // -1 means unset. The fifth is the weight on the older 0–99 scale, where 75 must come back as
    // QFont::Bold and 50 as Normal.
    const QString bigBold = QStringLiteral("[WM]\nactiveFont=DejaVu Sans,14,-1,5,75,0,0,0,0,0\n");
    QTest::newRow("KDE, the user's") << "KDE" << bigBold << "" << QStringList() << "DejaVu Sans" << 14.0 << -1
                                     << int(QFont::Bold) << false;
    // The longer form gives the weight on the 1–1000 scale, so 600 must read as DemiBold, and the
    // sixth field, 1, as italic.
    QTest::newRow("KDE, written by Qt 6")
        << "KDE"
        << "[WM]\nactiveFont=Noto Sans,11,-1,5,600,1,0,0,0,0,0,0,0,0,0,1\n"
        << "" << QStringList() << "Noto Sans" << 11.0 << -1 << int(QFont::DemiBold) << true;
    // The user's file has a font only in [General], so activeFont is taken from the system file,
    // even though its key carries the [$e] suffix.
    QTest::newRow("KDE, the system's where the user has none")
        << "KDE"
        << "[General]\nfont=Noto Sans,10,-1,5,50,0,0,0,0,0\n"
        << "[WM]\nactiveFont[$e]=Liberation Sans,12,-1,5,50,0,0,0,0,0\n"
        << QStringList() << "Liberation Sans" << 12.0 << -1 << int(QFont::Normal) << false;
    QTest::newRow("KDE, the user's over the system's")
        << "KDE" << bigBold << "[WM]\nactiveFont=Liberation Sans,12,-1,5,50,0,0,0,0,0\n"
        << QStringList() << "DejaVu Sans" << 14.0 << -1 << int(QFont::Bold) << false;
    // activeFont appears only under [Colors:WM], and the real [WM] group has no font, so the group
    // name must match exactly and no font results.
    QTest::newRow("KDE, the key in other groups only")
        << "KDE"
        << "[Colors:WM]\nactiveFont=DejaVu Sans,14,-1,5,75,0,0,0,0,0\n[WM]\nactiveBackground=1,2,3\n"
        << "" << QStringList() << "" << 0.0 << -1 << 0 << false;
    // Under GNOME the kdeglobals written for the row is ignored. Because titlebar-uses-system-font
    // is false, titlebar-font is parsed as a family, then style words, then a size.
    QTest::newRow("GNOME's title bar font")
        << "GNOME" << bigBold << "" << QStringList{QStringLiteral("false"), QStringLiteral("'Cantarell Bold 11'")}
        << "Cantarell" << 11.0 << -1 << int(QFont::Bold) << false;
    // The desktop name is a colon-separated list that contains GNOME. Only the first family of the
    // list is kept, and Semi-Bold and Italic both apply.
    QTest::newRow("GNOME, a list of families and two styles")
        << "ubuntu:GNOME"
        << ""
        << "" << QStringList{QStringLiteral("false"), QStringLiteral("'Noto Sans, Sans Semi-Bold Italic 12.5'")}
        << "Noto Sans" << 12.5 << -1 << int(QFont::DemiBold) << true;
    // A size ending in "px" is a pixel size, so pointSizeF reads -1.
    QTest::newRow("GNOME, in pixels") << "GNOME"
                                      << ""
                                      << ""
                                      << QStringList{QStringLiteral("false"), QStringLiteral("'DejaVu Serif 16px'")}
                                      << "DejaVu Serif" << -1.0 << 16 << int(QFont::Normal) << false;
    // With the flag true, family and size come from font-name, and bold is added. The 20 given in
    // titlebar-font is not used.
    QTest::newRow("GNOME, the desktop's font in bold")
        << "GNOME"
        << ""
        << ""
        << QStringList{QStringLiteral("true"), QStringLiteral("'Cantarell Bold 20'"), QStringLiteral("'Cantarell 11'")}
        << "Cantarell" << 11.0 << -1 << int(QFont::Bold) << false;
    // An empty list makes every gsettings call exit with 1, which must give no font.
    QTest::newRow("GNOME, gsettings failing") << "GNOME"
                                              << ""
                                              << "" << QStringList() << "" << 0.0 << -1 << 0 << false;
    // A font with no size gives no font at all.
    QTest::newRow("GNOME, no size") << "GNOME"
                                    << ""
                                    << "" << QStringList{QStringLiteral("false"), QStringLiteral("'Cantarell Bold'")}
                                    << "" << 0.0 << -1 << 0 << false;
    // A desktop that is neither KDE nor GNOME gives no font, even though both kinds of settings
    // are present.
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

    // Held to the end of the function, so the fake desktop stays in place while titleBarFont reads
    // it and is undone on every return.
    const auto restore = desktop(desktopName, userKdeGlobals, systemKdeGlobals, gsettingsLines);
    const std::optional<QFont> font = Platform::titleBarFont();
    if (family.isEmpty()) {
        // The message shows the font that was found when none was expected.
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
    // Clears the source when the test ends, so no later message box reads the fake desktop's font.
    const auto unset = qScopeGuard([] { MessageBoxes::setTitleFontSource({}); });

    QString title;
    int width = 0;
    // The zero-delay timer fires once events are processed while the box is shown. It records the
    // title and width, then accepts the box to close it. If no message box is the active modal
    // widget at that moment, the title stays empty and the check below fails.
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
    // The font the fake KDE setting names: 22 points and bold.
    QFont titleFont(QStringLiteral("DejaVu Sans"), 22);
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // The title, and beside it an icon and two buttons, each about one and a
    // half times the font's height, as KDE's Breeze draws them.
    const int needed = metrics.horizontalAdvance(title) + 3 * metrics.height() * 3 / 2;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide for a title that needs %2").arg(width).arg(needed)));
}

QTEST_MAIN(TestQtServices)
#include "tst_qtservices.moc"
