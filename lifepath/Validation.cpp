/*
 * Checks the main window's input before a reading: both names non-empty, each of day, month and
 * year chosen, then the day within its month's length. Each refusal carries a translated message
 * and the control to focus; the two date-length refusals name none.
 */
#include "Validation.h"

#include <QCoreApplication>
#include <QDate>

namespace LifePath {

namespace {

// The texts of this file, translated in the "LifePath" context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(LifePath)
};

} // namespace

namespace {

constexpr int february = 2;
constexpr int april = 4;
constexpr int june = 6;
constexpr int september = 9;
constexpr int november = 11;

// The message is translated only when a refusal is made; each caller marks its literal with
// QT_TRANSLATE_NOOP in the same LifePath context, so the extraction tool collects it and tr finds
// its translation.
ValidationResult refuse(const char *message, InputField focus)
{
    return {false, Texts::tr(message), focus};
}

} // namespace

ValidationResult validateInput(const BirthInput &input)
{
    if (input.firstName.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("LifePath", "Please Enter Your First Name"), InputField::FirstName);
    if (input.lastName.isEmpty())
        return refuse(QT_TRANSLATE_NOOP("LifePath", "Please Enter Your Last Name"), InputField::LastName);
    if (input.day == 0)
        return refuse(QT_TRANSLATE_NOOP("LifePath", "Please Specify Your Birth Date"), InputField::Day);
    if (input.month == 0)
        return refuse(QT_TRANSLATE_NOOP("LifePath", "Please Specify Your Birth Month"), InputField::Month);
    if (input.year == 0)
        return refuse(QT_TRANSLATE_NOOP("LifePath", "Please Specify Your Birth Year"), InputField::Year);

    // February 29 passes only in a leap year: 2024 yes, 2023 no.
    if (input.month == february) {
        // Gregorian rule: 1900 and 2100 are not leap years, 2000 is.
        const int lastDay = QDate::isLeapYear(input.year) ? 29 : 28;
        if (input.day > lastDay)
            return refuse(QT_TRANSLATE_NOOP("LifePath", "Please Enter Correct Date Or Month!"), InputField::None);
    }
    const bool thirtyDayMonth = input.month == april || input.month == june || input.month == september
        || input.month == november;
    if (thirtyDayMonth && input.day == 31)
        return refuse(QT_TRANSLATE_NOOP("LifePath", "Please Enter Correct Date Or Month !"), InputField::None);
    // The default result: accepted, with no message and no focus.
    return {};
}

} // namespace LifePath
