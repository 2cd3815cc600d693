#include "Translations.h"

#include "ShortcutLetters.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace Translations {

namespace {

constexpr QLatin1String folder(":/i18n");
constexpr QLatin1String prefix("kzlifepath_");

// Translations whose shortcut letters never cut a word in two, Qt's own
// among them ("&نعم" on a message box's button).
class WholeWordTranslator final : public QTranslator
{
    Q_OBJECT
public:
    using QTranslator::QTranslator;

    QString translate(const char *context, const char *sourceText, const char *disambiguation, int n) const override
    {
        return ShortcutLetters::keepWordsWhole(QTranslator::translate(context, sourceText, disambiguation, n));
    }
};

// One process, one language: what is installed now.
struct Installed {
    QPointer<QTranslator> programTexts;
    QPointer<QTranslator> qtTexts;
};

Installed &installed()
{
    static Installed translators;
    return translators;
}

void removeInstalled()
{
    for (QTranslator *translator : {installed().programTexts.data(), installed().qtTexts.data()}) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
}

// Of the translations of the wanted language, the one of its script and
// region, else of its script, else the first; empty where there is none.
// "pt" alone means Brazil's, the region Qt gives the language.
QString nearestTranslation(const QLocale &wanted, const QStringList &translations)
{
    QString nearest;
    int nearestCloseness = -1;
    for (const QString &translation : translations) {
        const QLocale offered(translation);
        if (offered.language() != wanted.language())
            continue;
        const int closeness = (offered.script() == wanted.script() ? 2 : 0)
            + (offered.territory() == wanted.territory() ? 1 : 0);
        if (closeness > nearestCloseness) {
            nearest = translation;
            nearestCloseness = closeness;
        }
    }
    return nearest;
}

// The program's own language, untranslated.
QString stayInEnglish(const QLocale &locale)
{
    QLocale::setDefault(locale);
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    return {};
}

} // namespace

QString install(const QStringList &languages)
{
    removeInstalled();
    const QStringList translations = available();
    for (const QString &language : languages) {
        const QLocale wanted(language);
        // English is the program's own language: as designed, untranslated.
        if (wanted.language() == QLocale::English)
            return stayInEnglish(wanted);
        if (language == QLatin1String("C"))
            return stayInEnglish(QLocale(QLocale::English));
        // A language Qt does not know comes out as C, which no translation is.
        const QString nearest = nearestTranslation(wanted, translations);
        if (nearest.isEmpty())
            continue;
        auto *translator = new WholeWordTranslator(QCoreApplication::instance());
        if (translator->load(prefix + nearest, folder)) {
            QCoreApplication::installTranslator(translator);
            installed().programTexts = translator;
            // Dates and month names as the reader's region writes them, and
            // every window, message box and dialog running the way the
            // translation's language is written.
            QLocale::setDefault(wanted);
            QGuiApplication::setLayoutDirection(QLocale(nearest).textDirection());
            return translator->language();
        }
        delete translator;
    }
    return stayInEnglish(QLocale(QLocale::English));
}

void installQtTexts()
{
    if (!installed().programTexts || installed().qtTexts)
        return;
    auto *translator = new WholeWordTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + installed().programTexts->language(),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed().qtTexts = translator;
    } else {
        delete translator;
    }
}

QStringList available()
{
    QStringList languages;
    // Matched by hand: a name filter is a regular expression, and compiling
    // one would load the expression library on every start.
    const QLatin1String suffix(".qm");
    const QStringList files = QDir(folder).entryList(QDir::Files, QDir::Name);
    for (const QString &file : files) {
        if (file.startsWith(prefix) && file.endsWith(suffix))
            languages.append(file.mid(prefix.size()).chopped(suffix.size()));
    }
    return languages;
}

} // namespace Translations

#include "Translations.moc"
