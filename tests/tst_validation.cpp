/*
 * Checks validateInput on BirthInput values, comparing the accepted flag, the message and the
 * field to focus for each data row. The rows fix the order of checks: first name, last name, day,
 * month, year, then whether the day exists in that month. Several rows break more than one field,
 * so that only the earliest failing check may be reported. Date refusals name no field to focus,
 * and an empty message means accepted.
 */
#include "Validation.h"

#include <QTest>

using namespace LifePath;

// Declared so that QTest data columns can hold these types.
Q_DECLARE_METATYPE(LifePath::InputField)
Q_DECLARE_METATYPE(LifePath::BirthInput)

class TestValidation : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void checksInOrder_data();
    void checksInOrder();
};

namespace {

// Index 0 is no month, so months[month] names month 1 to 12.
const QStringList months = {"",     "January", "February",  "March",   "April",    "May",     "June",
                            "July", "August",  "September", "October", "November", "December"};

// Months count from 1, as BirthInput holds them.
BirthInput date(int day, int month, int year)
{
    // Both names are filled, so rows built from this helper reach the date checks unless a row
    // clears a name.
    return {QStringLiteral("ANN"), QStringLiteral("LEE"), day, month, year};
}

// The two messages differ only in a space before the exclamation mark. That space is what tells a
// February refusal from a refusal in a 30-day month.
const QString wrongFebruary = QStringLiteral("Please Enter Correct Date Or Month!");
const QString wrongThirtyDay = QStringLiteral("Please Enter Correct Date Or Month !");

} // namespace

void TestValidation::checksInOrder_data()
{
    QTest::addColumn<BirthInput>("input");
    QTest::addColumn<QString>("message"); // empty: accepted
    QTest::addColumn<InputField>("focus");

    BirthInput empty;
    QTest::newRow("all empty: first name only") << empty << "Please Enter Your First Name" << InputField::FirstName;
    BirthInput noLast = date(1, 1, 1900);
    noLast.lastName.clear();
    QTest::newRow("last name") << noLast << "Please Enter Your Last Name" << InputField::LastName;
    BirthInput blanks = date(1, 1, 1900);
    blanks.firstName = QStringLiteral("  ");
    blanks.lastName = QStringLiteral(" ");
    // Only emptiness is checked: names made of spaces pass.
    QTest::newRow("blank names count as filled") << blanks << "" << InputField::None;
    BirthInput noMiddleNeeded = date(1, 1, 1900);
    QTest::newRow("1 January 1900") << noMiddleNeeded << "" << InputField::None;

    BirthInput noDay = date(1, 1, 1900);
    noDay.day = 0;
    noDay.month = 0;
    QTest::newRow("day before month") << noDay << "Please Specify Your Birth Date" << InputField::Day;
    BirthInput noMonth = date(1, 1, 1900);
    noMonth.month = 0;
    noMonth.year = 0;
    QTest::newRow("month before year") << noMonth << "Please Specify Your Birth Month" << InputField::Month;
    // 31 February with no year reports the missing year, so the calendar check never runs without
    // one.
    BirthInput noYear = date(31, 2, 1900);
    noYear.year = 0;
    QTest::newRow("year before the date checks") << noYear << "Please Specify Your Birth Year" << InputField::Year;

    // 1904, 2048 and 2000 are leap years; 2000 is a century divisible by 400. 1900 is a century
    // not divisible by 400, and 1901 and 2050 are not divisible by 4, so 29 February is refused
    // for all three.
    for (int year : {1904, 2000, 2048})
        QTest::addRow("29 February %d accepted", year) << date(29, 2, year) << "" << InputField::None;
    for (int year : {1900, 1901, 2050})
        QTest::addRow("29 February %d refused", year) << date(29, 2, year) << wrongFebruary << InputField::None;
    for (int day : {30, 31})
        QTest::addRow("%d February 2000 refused", day) << date(day, 2, 2000) << wrongFebruary << InputField::None;
    QTest::newRow("28 February 1900") << date(28, 2, 1900) << "" << InputField::None;

    // April, June, September and November have 30 days, so their 31st is refused with the 30-day
    // message. The 31st of each of the other seven months passes.
    for (int month : {4, 6, 9, 11})
        QTest::addRow("31 %s refused", qPrintable(months[month]))
            << date(31, month, 1985) << wrongThirtyDay << InputField::None;
    for (int month : {1, 3, 5, 7, 8, 10, 12})
        QTest::addRow("31 %s accepted", qPrintable(months[month])) << date(31, month, 1985) << "" << InputField::None;
    QTest::newRow("30 April accepted") << date(30, 4, 1985) << "" << InputField::None;
}

void TestValidation::checksInOrder()
{
    QFETCH(BirthInput, input);
    QFETCH(QString, message);
    QFETCH(InputField, focus);
    const ValidationResult result = validateInput(input);
    QCOMPARE(result.accepted, message.isEmpty());
    QCOMPARE(result.message, message);
    QCOMPARE(result.focus, focus);
}

QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
