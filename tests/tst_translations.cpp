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

    QTest::newRow("de-AT") << QStringList{"de-AT", "de-Latn-AT"} << "de" << "de_AT";
    QTest::newRow("de-CH") << QStringList{"de-CH", "de-Latn-CH"} << "de" << "de_CH";
    QTest::newRow("fr-CA") << QStringList{"fr-CA", "fr-Latn-CA"} << "fr" << "fr_CA";
    QTest::newRow("fr-BE") << QStringList{"fr-BE", "fr-Latn-BE"} << "fr" << "fr_BE";
    QTest::newRow("es-MX") << QStringList{"es-MX", "es-Latn-MX"} << "es" << "es_MX";
    QTest::newRow("es-419") << QStringList{"es-419", "es-Latn-419"} << "es" << "es_419";
    QTest::newRow("pt") << QStringList{"pt", "pt-Latn-BR", "pt-BR"} << "pt_BR" << "pt_BR";
    QTest::newRow("pt-BR") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR" << "pt_BR";
    QTest::newRow("pt-PT") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_BR" << "pt_PT";
    QTest::newRow("en before fr") << QStringList{"en-GB", "fr-FR"} << "" << "en_GB";
    QTest::newRow("gl-ES") << QStringList{"gl-ES", "gl-Latn-ES", "gl"} << "" << "en_US";
    QTest::newRow("C") << QStringList{"C"} << "" << "en_US";
    // The first language the reader reads comes first, in any variant.
    QTest::newRow("fr-CA before de") << QStringList{"fr-CA", "de-DE"} << "fr" << "fr_CA";
    QTest::newRow("unknown to Qt, then es") << QStringList{"tlh", "es-ES"} << "es" << "es_ES";
}

void TestTranslations::nearestVariantComesBeforeEnglish()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, installed);
    QFETCH(QString, locale);
    QCOMPARE(Translations::install(languages), installed);
    QCOMPARE(QLocale().name(), locale);
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
