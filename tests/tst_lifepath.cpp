/*
 * Checks the life-path arithmetic and its texts without any window. Table rows give each part
 * calculateLifePath must return for worked dates; other tests check monthValue and digitSum on
 * edge input, the refusal of dates outside the list ranges, and that every date validateInput
 * accepts from 1900 to 2050 gives a number in possibleNumbers, together reaching all of them. The
 * paragraph texts are checked for first sentence, single line and length, and resultPieces for the
 * assembled text.
 */
#include "Descriptions.h"
#include "LifePath.h"
#include "Validation.h"

#include <QSet>
#include <QTest>

using namespace LifePath;

class TestLifePath : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void workedExamples_data();
    void workedExamples();
    void lateMonthsCountAsDigitSums();
    void datesTheListsCannotOfferAreRefused_data();
    void datesTheListsCannotOfferAreRefused();
    void digitSumsOfTextsTheListsCannotOffer_data();
    void digitSumsOfTextsTheListsCannotOffer();
    void everyOfferedDateGivesANumberWithItsParagraph();
    void paragraphsAreSingleLinesOfTheDesignedLength_data();
    void paragraphsAreSingleLinesOfTheDesignedLength();
    void resultTextForTwentyNinthNovember1999();
};

void TestLifePath::workedExamples_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("dayValue");
    QTest::addColumn<int>("monthValue");
    QTest::addColumn<int>("yearValue");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("number");

    // 29.11.1999: day 29 gives 2, month 11 gives 2, year digits 1+9+9+9 = 28 give 10; total 2+2+10
    // = 14, folded to 5.
    QTest::newRow("folded total 14") << 29 << 11 << 1999 << 2 << 2 << 10 << 14 << 5;
    // Totals of 11 and 22 are kept as they are: 1+1+9 = 11 and 9+9+4 = 22.
    QTest::newRow("master 11") << 1 << 1 << 1908 << 1 << 1 << 9 << 11 << 11;
    QTest::newRow("master 22") << 9 << 9 << 1930 << 9 << 9 << 4 << 22 << 22;
    QTest::newRow("total 10") << 1 << 1 << 1907 << 1 << 1 << 8 << 10 << 1;
    // Totals fold until one digit remains: 19 gives 10 and then 1; 28 gives 10 and then 1.
    QTest::newRow("total 19 is not 10") << 9 << 9 << 1900 << 9 << 9 << 1 << 19 << 1;
    QTest::newRow("total 28 is not 10") << 9 << 9 << 1999 << 9 << 9 << 10 << 28 << 1;
    // Day 11 and month 11 become 2 each, so only the total is tested for 11 or 22, giving 2+2+3 =
    // 7.
    QTest::newRow("elevens in parts are not masters") << 11 << 11 << 1911 << 2 << 2 << 3 << 7 << 7;
    // 1900 is not a leap year, yet the date is computed, so calculateLifePath checks ranges only,
    // not the real calendar.
    QTest::newRow("29 February 1900") << 29 << 2 << 1900 << 2 << 2 << 1 << 5 << 5;
    QTest::newRow("day 19 folds once") << 19 << 3 << 2000 << 1 << 3 << 2 << 6 << 6;
    // The year digit sum 19 gives 10 and goes no further; the total 1+1+10 = 12 then gives 3.
    QTest::newRow("year digit sum 19 stays 10") << 1 << 1 << 1972 << 1 << 1 << 10 << 12 << 3;
}

void TestLifePath::workedExamples()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    const auto reading = calculateLifePath(day, month, year);
    QVERIFY(reading.has_value());
    QTEST(int(reading->dayValue), "dayValue");
    QTEST(int(reading->monthValue), "monthValue");
    QTEST(int(reading->yearValue), "yearValue");
    QTEST(int(reading->total), "total");
    QTEST(int(reading->number), "number");
}

void TestLifePath::lateMonthsCountAsDigitSums()
{
    QCOMPARE(monthValue(10), 1);
    QCOMPARE(monthValue(11), 2);
    QCOMPARE(monthValue(12), 3);
    QCOMPARE(monthValue(9), 9);
    // Months outside 1 to 12 give 0.
    QCOMPARE(monthValue(0), 0);
    QCOMPARE(monthValue(13), 0);
}

void TestLifePath::datesTheListsCannotOfferAreRefused_data()
{
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::newRow("no day") << 0 << 5 << 1985;
    QTest::newRow("negative day") << -1 << 5 << 1985;
    QTest::newRow("day 32") << 32 << 5 << 1985;
    QTest::newRow("no month") << 1 << 0 << 1985;
    QTest::newRow("month 13") << 1 << 13 << 1985;
    QTest::newRow("negative year") << 1 << 5 << -1985;
}

void TestLifePath::datesTheListsCannotOfferAreRefused()
{
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QVERIFY(!calculateLifePath(day, month, year).has_value());
}

void TestLifePath::digitSumsOfTextsTheListsCannotOffer_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letter") << "19a5";
    QTest::newRow("sign") << "-1";
    // 4000 nines sum to 36000.
    QTest::newRow("sum beyond 16 bits") << QString(4000, QLatin1Char('9'));
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\u0663");
}

void TestLifePath::digitSumsOfTextsTheListsCannotOffer()
{
    QFETCH(QString, text);
    QVERIFY(!digitSum(text).has_value());
}

void TestLifePath::everyOfferedDateGivesANumberWithItsParagraph()
{
    // Equality of the two sets at the end shows no number falls outside possibleNumbers and none
    // of them is unreachable.
    const QSet<int> possible(possibleNumbers.begin(), possibleNumbers.end());
    QSet<int> seen;
    for (int year = 1900; year <= 2050; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= 31; ++day) {
                // Any non-empty names will do; only dates the validation accepts are computed.
                if (!validateInput({QStringLiteral("A"), QStringLiteral("B"), day, month, year}).accepted)
                    continue;
                const auto reading = calculateLifePath(day, month, year);
                QVERIFY(reading.has_value());
                QVERIFY2(
                    possible.contains(reading->number),
                    qPrintable(QStringLiteral("%1.%2.%3 gives %4").arg(day).arg(month).arg(year).arg(reading->number)));
                seen.insert(reading->number);
            }
        }
    }
    QCOMPARE(seen, possible);
}

void TestLifePath::paragraphsAreSingleLinesOfTheDesignedLength_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("firstSentence");
    QTest::addColumn<int>("designedLength");
    QTest::newRow("general") << 0 << "This is one of the most important numbers." << 261;
    QTest::newRow("1") << 1 << "Your main purpose should be attaining independency." << 656;
    QTest::newRow("2") << 2 << "Usually you are creative and follow certain protocols." << 515;
    QTest::newRow("3") << 3 << "You are entertainers, optimists and very creative." << 571;
    QTest::newRow("4") << 4
                       << "The Life Path 4 produces the most reliable, practical, and down-to-earth of individuals; "
                          "the keystone members of society."
                       << 572;
    QTest::newRow("5") << 5 << "Generally people with 5 are very multitalented, bold, and progressive." << 627;
    QTest::newRow("6") << 6 << "The Life Path 6 indicates that you have a strong sense of responsibility." << 588;
    QTest::newRow("7") << 7 << "You tend to be calm and affectionate by nature." << 425;
    QTest::newRow("8") << 8 << "You are very materialistic and are focused on learning the ways to fulfill these needs."
                       << 537;
    QTest::newRow("9") << 9
                       << "People with number 9 are generous, loving and have an inborn drive to serve the humankind."
                       << 445;
    QTest::newRow("11") << 11 << "This is a master number and is associated with spiritual awareness." << 402;
    QTest::newRow("22") << 22 << "The number 22 is the most powerful of all the Life Path numbers." << 537;
}

void TestLifePath::paragraphsAreSingleLinesOfTheDesignedLength()
{
    QFETCH(int, number);
    QFETCH(QString, firstSentence);
    QFETCH(int, designedLength);
    // Row 0 selects the general paragraph; the others select a number's own paragraph.
    const QString text = number == 0 ? generalParagraph() : numberParagraph(number);
    // The trailing space shows that more text follows the first sentence.
    QVERIFY(text.startsWith(firstSentence + QLatin1Char(' ')));
    QVERIFY(!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')));
    // Allows a tenth of the designed length either way: for 261 the size may be 235 to 287.
    QVERIFY2(qAbs(text.size() - designedLength) * 10 <= designedLength,
             qPrintable(QStringLiteral("length %1").arg(text.size())));
}

void TestLifePath::resultTextForTwentyNinthNovember1999()
{
    const auto reading = calculateLifePath(29, 11, 1999);
    QVERIFY(reading.has_value());
    const auto pieces = resultPieces(reading->number);
    // Heading, general paragraph, number paragraph, then a closing blank line, each piece ending
    // in "\n\n".
    const QString text = pieces[0] + pieces[1] + pieces[2] + pieces[3];
    const QString blankLine = QStringLiteral("\n\n");
    QCOMPARE(text,
             QStringLiteral("Your Duda Zizi Zadura is: 5") + blankLine + generalParagraph() + blankLine
                 + numberParagraph(5) + blankLine + blankLine);
    // 10 is always folded further, so it has no paragraph.
    QVERIFY(numberParagraph(10).isEmpty());
}

// QTEST_GUILESS_MAIN needs no widgets; these tests open no windows.
QTEST_GUILESS_MAIN(TestLifePath)
#include "tst_lifepath.moc"
