#include "Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace Translations {

namespace {

const QString folder = QStringLiteral(":/i18n");
const QString prefix = QStringLiteral("kzlifepath_");

// One process, one language: what is installed now.
QPointer<QTranslator> programTexts;
QPointer<QTranslator> qtTexts;

void removeInstalled()
{
    for (QTranslator *translator : {programTexts.data(), qtTexts.data()}) {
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
            programTexts = translator;
            return translator->language();
        }
        delete translator;
    }
    return {};
}

void installQtTexts()
{
    if (!programTexts || qtTexts)
        return;
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_") + programTexts->language(),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        qtTexts = translator;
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
