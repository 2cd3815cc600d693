#include "Validation.h"

#include <QCoreApplication>
#include <QDate>

namespace lifepath {

namespace {

constexpr int februaryIndex = 1;
constexpr int aprilIndex = 3;
constexpr int juneIndex = 5;
constexpr int septemberIndex = 8;
constexpr int novemberIndex = 10;

ValidationResult refuse(const char *message, InputField focus)
{
    return {false, QCoreApplication::translate("lifepath", message), focus};
}

} // namespace

ValidationResult validateInput(const BirthInput &input)
{
    if (input.firstName.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("lifepath", "Please Enter Your First Name"), InputField::FirstName);
    if (input.lastName.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("lifepath", "Please Enter Your Last Name"), InputField::LastName);
    if (input.dayText.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("lifepath", "Please Specify Your Birth Date"), InputField::Day);
    if (input.monthText.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("lifepath", "Please Specify Your Birth Month"), InputField::Month);
    if (input.yearText.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("lifepath", "Please Specify Your Birth Year"), InputField::Year);

    const int day = input.dayIndex + 1;
    if (input.monthIndex == februaryIndex) {
        // Gregorian rule: 1900 and 2100 are not leap years, 2000 is.
        const int lastDay = QDate::isLeapYear(input.yearText.toInt()) ? 29 : 28;
        if (day > lastDay)
            return refuse(QT_TRANSLATE_NOOP("lifepath", "Please Enter Correct Date Or Month!"), InputField::None);
    }
    const bool thirtyDayMonth = input.monthIndex == aprilIndex || input.monthIndex == juneIndex
        || input.monthIndex == septemberIndex || input.monthIndex == novemberIndex;
    if (thirtyDayMonth && day == 31)
        return refuse(QT_TRANSLATE_NOOP("lifepath", "Please Enter Correct Date Or Month !"), InputField::None);
    return {};
}

} // namespace lifepath
