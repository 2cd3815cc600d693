#include "DesktopServices.h"
#include "PlatformActivation.h"
#include "PlatformBrowser.h"

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

namespace Platform {

namespace {

// xdg-open may wait for the browser it starts until that browser ends; when
// it has not failed within this time, the page is taken as open.
constexpr int watchMilliseconds = 10000;

// The shell runs xdg-open in the background and answers its status. Ending
// the shell, as the program's end does, leaves xdg-open, and the browser it
// is starting, to go on.
constexpr auto waitForOpener = R"("$0" "$1" & wait "$!")";

void watch(QProcess *process, const std::function<void()> &failed)
{
    auto watching = std::make_shared<bool>(true);
    QTimer::singleShot(watchMilliseconds, process, [watching] { *watching = false; });
    QObject::connect(process, &QProcess::finished, process,
                     [process, failed, watching](int exitCode, QProcess::ExitStatus status) {
                         if (*watching && (status != QProcess::NormalExit || exitCode != 0))
                             failed();
                         *watching = false;
                         process->deleteLater();
                     });
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, failed, watching](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         if (*watching)
                             failed();
                         *watching = false;
                         process->deleteLater();
                     });
    // At the program's end only the shell is stopped, quietly.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, process, [process, watching] {
        *watching = false;
        QObject::disconnect(process, nullptr, nullptr, nullptr);
        process->kill();
        process->waitForFinished();
    });
}

} // namespace

qsizetype longestAddress()
{
    // xdg-open hands the address on as one command-line argument: at most
    // 128 KiB with its closing NUL.
    return 128 * 1024 - 1;
}

void openUrl(const QUrl &url, const std::function<void()> &failed)
{
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Qt looks for a browser of its own; it tells only whether one was
        // found and started.
        if (!openQuietly(url))
            failed();
        return;
    }
    auto *process = new QProcess(qApp);
    process->setProgram(QStringLiteral("/bin/sh"));
    process->setArguments(
        {QStringLiteral("-c"), QLatin1String(waitForOpener), opener, QString::fromLatin1(url.toEncoded())});
    // The address may carry what the user typed: it reaches no log.
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    // The desktop's leave for the browser to come forward, where it gives
    // one: the token from the click or key that asked for the page.
    const QByteArray token = activationToken();
    if (!token.isEmpty()) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_ACTIVATION_TOKEN"), QString::fromLatin1(token));
        process->setProcessEnvironment(environment);
    }
    watch(process, failed);
    process->start();
}

} // namespace Platform
