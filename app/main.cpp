#include "Accessibility.h"
#include "AppIcon.h"
#include "ApplicationSetup.h"
#include "Program.h"
#include "QtServices.h"

#include <QApplication>
#include <QIcon>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int noDisplayStatus = 2;

void reportNoDisplay()
{
    std::fputs("kzlifepath: no graphical display is available; start it from a desktop "
               "session or under a virtual one, for example: xvfb-run kzlifepath\n",
               stderr);
}

bool displayMayBeReachable()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS) && !defined(Q_OS_ANDROID)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
        || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

// While the platform plugin starts, its complaints about an unreachable
// display are replaced by one plain line.
void startupMessageHandler(QtMsgType type, const QMessageLogContext &, const QString &)
{
    if (type == QtFatalMsg) {
        reportNoDisplay();
        std::_Exit(noDisplayStatus);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayMayBeReachable()) {
        reportNoDisplay();
        return noDisplayStatus;
    }
    // The program takes no command-line arguments; Qt sees none either.
    int qtArgc = argc > 0 ? 1 : 0;
    const QtMessageHandler previousHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication application(qtArgc, argv);
    qInstallMessageHandler(previousHandler);

    configureApplication();

    Accessibility::install();

    QtServices services;
    Program program(services);
    program.start();
    if (program.hasEnded())
        return 0;
    // The icon is decoded once the main window is up: the title bar takes it
    // a moment later, and the window appears sooner.
    QTimer::singleShot(0, &application, [] { QApplication::setWindowIcon(AppIcon::icon()); });
    return QApplication::exec();
}
