#include "Accessibility.h"
#include "AppIcon.h"
#include "ApplicationSetup.h"
#include "CommandLine.h"
#include "Look.h"
#include "MessageBoxes.h"
#include "PlatformDisplay.h"
#include "PlatformTitleFont.h"
#include "Program.h"
#include "QtServices.h"
#include "Translations.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

constexpr int noDisplayStatus = 2;

void reportNoDisplay()
{
    std::fputs("kzlifepath: no graphical display is available; start it from a desktop "
               "session or under a virtual one, for example: xvfb-run kzlifepath\n",
               stderr);
}

// The platform plugin Qt looked for and did not find, if any.
QByteArray missingPlatform;

// Says in one line which platform plugin is missing and which package
// brings it.
void reportMissingPlatform()
{
    if (const char *package = Platform::packageOfPlatformPlugin(missingPlatform)) {
        std::fprintf(stderr,
                     "kzlifepath: Qt's \"%s\" platform plugin is not installed; it comes with "
                     "the package %s\n",
                     missingPlatform.constData(), package);
        return;
    }
    std::fprintf(stderr,
                 "kzlifepath: there is no Qt platform plugin \"%s\"; set QT_QPA_PLATFORM to xcb or "
                 "wayland, or leave it unset\n",
                 missingPlatform.constData());
}

// While the platform plugin starts, its complaints are replaced by one plain
// line: what is missing, a plugin or a display.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    static const QString notFound = QStringLiteral("Could not find the Qt platform plugin \"");
    if (const qsizetype at = message.indexOf(notFound); at >= 0 && missingPlatform.isEmpty()) {
        const qsizetype start = at + notFound.size();
        missingPlatform = message.mid(start, message.indexOf(QLatin1Char('"'), start) - start).toLocal8Bit();
    }
    if (type == QtFatalMsg) {
        if (missingPlatform.isEmpty())
            reportNoDisplay();
        else
            reportMissingPlatform();
        std::_Exit(noDisplayStatus);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // Options are answered first: without a display, the lock, the settings
    // or a window. A start without arguments does none of that work.
    if (argc > 1) {
        if (const std::optional<int> status = CommandLine::answer(argc, argv))
            return *status;
    }
    if (!Platform::displayMayBeReachable()) {
        reportNoDisplay();
        return noDisplayStatus;
    }
    // Qt sees none of the arguments: its own options are not the program's.
    int qtArgc = argc > 0 ? 1 : 0;
    const QtMessageHandler previousHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication application(qtArgc, argv);
    qInstallMessageHandler(previousHandler);

    configureApplication();
    Translations::install(QLocale::system().uiLanguages());
    Look::preferHanFormsInDesktopFont();
    // The message boxes make room for their title in the desktop's font,
    // learnt meanwhile.
    Platform::followTitleBarFont();
    MessageBoxes::setTitleFontSource(&Platform::titleBarFont);

    Accessibility::install();

    QtServices services;
    Program program(Program::Services::of(services));
    program.start();
    if (program.hasEnded())
        return 0;
    // The icon is decoded once the main window is up: the title bar takes it
    // a moment later, and the window appears sooner.
    QTimer::singleShot(0, &application, [] {
        QApplication::setWindowIcon(AppIcon::icon());
        Translations::installQtTexts();
    });
    return QApplication::exec();
}
