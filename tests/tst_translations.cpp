/*
 * Feeds lists of desktop languages to Translations::install and checks both the translation it
 * reports installing and the default locale it leaves behind. Each data row gives its own name,
 * the language list, the expected translation (empty for none) and the expected QLocale name.
 * cleanup calls install with an empty list after every row, so each row starts after that same
 * call rather than after the previous row's choice.
 */
#include "Translations.h"

#include <QLocale>
#include <QTest>

// Which translation the reader gets, from the languages the desktop lists.
class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { Translations::install({}); }
    void nearestVariantComesBeforeEnglish_data();
    void nearestVariantComesBeforeEnglish();
};

void TestTranslations::nearestVariantComesBeforeEnglish_data()
{
    QTest::addColumn<QStringList>("languages"); // as QLocale::uiLanguages() lists them
    QTest::addColumn<QString>("installed");     // empty: English, untranslated
    QTest::addColumn<QString>("locale");        // the default locale after it

    struct Row {
        const char *name;
        QStringList languages;
        QString installed;
        QString locale;
    };
    // A regional variant falls back to its base translation while the locale keeps the region:
    // de-AT installs de but leaves de_AT. Portuguese of any region gets pt_BR. A first language
    // with no translation, such as English or gl, stops the search instead of passing to a later
    // entry, and gl ends at en_US. A tag Qt cannot read, such as tlh, is skipped.
    const Row rows[] = {
        {"de-AT", {"de-AT", "de-Latn-AT"}, "de", "de_AT"},
        {"de-CH", {"de-CH", "de-Latn-CH"}, "de", "de_CH"},
        {"fr-CA", {"fr-CA", "fr-Latn-CA"}, "fr", "fr_CA"},
        {"fr-BE", {"fr-BE", "fr-Latn-BE"}, "fr", "fr_BE"},
        {"es-MX", {"es-MX", "es-Latn-MX"}, "es", "es_MX"},
        {"es-419", {"es-419", "es-Latn-419"}, "es", "es_419"},
        {"pt", {"pt", "pt-Latn-BR", "pt-BR"}, "pt_BR", "pt_BR"},
        {"pt-BR", {"pt-BR", "pt-Latn-BR", "pt"}, "pt_BR", "pt_BR"},
        {"pt-PT", {"pt-PT", "pt-Latn-PT"}, "pt_BR", "pt_PT"},
        {"en before fr", {"en-GB", "fr-FR"}, "", "en_GB"},
        {"gl-ES", {"gl-ES", "gl-Latn-ES", "gl"}, "", "en_US"},
        {"C", {"C"}, "", "en_US"},
        // The first language the reader reads comes first, in any variant.
        {"fr-CA before de", {"fr-CA", "de-DE"}, "fr", "fr_CA"},
        {"unknown to Qt, then es", {"tlh", "es-ES"}, "es", "es_ES"},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.languages << row.installed << row.locale;
}

void TestTranslations::nearestVariantComesBeforeEnglish()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, installed);
    QFETCH(QString, locale);
    // install's return value is checked first; the locale check then reads QLocale's default,
    // which must have been set by that same call.
    QCOMPARE(Translations::install(languages), installed);
    QCOMPARE(QLocale().name(), locale);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
