#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace Translations {

namespace {

constexpr QLatin1String folder(":/i18n");
constexpr QLatin1String prefix("kzlifepath_");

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

} // namespace

QString install(const QStringList &languages)
{
    removeInstalled();
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        // English is the program's own language: as designed, untranslated.
        if (language == QLatin1String("C") || language.startsWith(QLatin1String("en")))
            return {};
        auto *translator = new QTranslator(QCoreApplication::instance());
        // "de_DE" finds "kzlifepath_de" too.
        if (translator->load(prefix + language, folder)) {
            QCoreApplication::installTranslator(translator);
            installed().programTexts = translator;
            return translator->language();
        }
        delete translator;
    }
    return {};
}

void installQtTexts()
{
    if (!installed().programTexts || installed().qtTexts)
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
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
    for (const QString &file : QDir(folder).entryList({prefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages.append(file.mid(prefix.size()).chopped(3));
    return languages;
}

} // namespace Translations
