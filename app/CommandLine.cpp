#include "CommandLine.h"

#include "AppInfo.h"
#include "PlatformTerminal.h"
#include "Translations.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>

#include <cstdio>

namespace CommandLine {

namespace {

// As for "no display": the command line was not usable.
constexpr int unknownOptionStatus = 2;

// The texts of this file, translated in the "CommandLine" context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Qt's own texts, too: the parser's headings and its error messages.
void translate()
{
    Translations::install(QLocale::system().uiLanguages());
    Translations::installQtTexts();
}

void refuse(const QString &error)
{
    const QString name = QCoreApplication::applicationName();
    const QString message = name + QStringLiteral(": ") + error + QLatin1Char('\n')
        + Texts::tr("Run \"%1 --help\" to see the options.").arg(name) + QLatin1Char('\n');
    std::fputs(qPrintable(message), stderr);
}

} // namespace

std::optional<int> answer(int &argc, char **argv)
{
    // A bare core application: it needs no display, and its default name is
    // the command's, which --version prints.
    const QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(AppInfo::version());
    translate();

    QCommandLineParser parser;
    parser.setApplicationDescription(Texts::tr("Finds your life path number from your date of birth."));
    // Not addHelpOption(): its --help-all offers Qt's own options, and Qt is
    // given none of the arguments.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")}, Texts::tr("Displays this help."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();

    const bool understood = parser.parse(QCoreApplication::arguments());
    if (understood && !parser.isSet(help) && !parser.isSet(version))
        return std::nullopt;
    const bool heard = Platform::attachToTerminal();
    if (!understood) {
        refuse(parser.errorText());
        return unknownOptionStatus;
    }
    if (!heard) {
        // Qt's own answer, which shows it in a message box where no one
        // would read the output.
        if (parser.isSet(version))
            parser.showVersion();
        parser.showHelp();
    }
    // Written here, not by Qt, which would show a box wherever the program
    // was not started with a console or with handles for its output: under
    // Wine, from a Unix shell, that box would wait for a click.
    const QString text = parser.isSet(version) ? QCoreApplication::applicationName() + QLatin1Char(' ')
            + QCoreApplication::applicationVersion() + QLatin1Char('\n')
                                               : parser.helpText();
    std::fputs(qPrintable(text), stdout);
    return 0;
}

} // namespace CommandLine
