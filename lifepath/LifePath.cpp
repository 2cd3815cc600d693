/*
 * Reduces a birth date to its life path number. calculateLifePath sums the digits of the day and
 * of the year and folds each once, takes the month's value from monthValue, and adds the three. It
 * keeps a total of 11 or 22 as it is, and otherwise folds the digit sum of the total. Any failing
 * step gives nullopt rather than a partial result.
 */
#include "LifePath.h"

#include <QString>
#include <QtNumeric>

namespace LifePath {

std::optional<qint16> digitSum(const QString &text)
{
    if (text.isEmpty())
        return std::nullopt;
    qint16 sum = 0;
    for (const QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return std::nullopt;
        const auto digit = static_cast<qint16>(ch.unicode() - u'0');
        if (qAddOverflow(sum, digit, &sum))
            return std::nullopt;
    }
    return sum;
}

qint16 fold(qint16 value)
{
    const QString digits = QString::number(value);
    // Only the first and last digits are added, so fold(123) is 1+3 = 4 with the middle digit
    // dropped; a negative value comes back unchanged.
    if (value < 0 || digits.size() < 2)
        return value;
    return static_cast<qint16>((digits.front().unicode() - u'0') + (digits.back().unicode() - u'0'));
}

qint16 monthValue(int month)
{
    if (month < 1 || month > 12)
        return 0;
    return month > 9 ? fold(static_cast<qint16>(month)) : static_cast<qint16>(month);
}

// Day 29, month 11, year 1985: the day's 2+9 = 11 folds to 2, the month gives 2, and the year's 23
// folds to 5, so the total is 9 and the number 9.
std::optional<LifePathNumber> calculateLifePath(int day, int month, int year)
{
    if (day < 1 || day > 31 || year < 0)
        return std::nullopt;
    // The day and the year count by the digits they are written with.
    const auto daySum = digitSum(QString::number(day));
    const auto yearSum = digitSum(QString::number(year));
    const qint16 monthSum = monthValue(month);
    if (!daySum || !yearSum || monthSum == 0)
        return std::nullopt;

    LifePathNumber result;
    result.dayValue = fold(*daySum);
    result.monthValue = monthSum;
    result.yearValue = fold(*yearSum);
    if (qAddOverflow(result.dayValue, result.monthValue, &result.total)
        || qAddOverflow(result.total, result.yearValue, &result.total))
        return std::nullopt;

    // Master numbers are recognised on the total only, and only here.
    if (result.total == 11 || result.total == 22) {
        // Day 1, month 1, year 2007 gives 1 + 1 + 9 = 11 and stops here, unreduced.
        result.number = result.total;
        return result;
    }
    // A total of 29 sums to 11 here, which is no master number at this stage and folds to 2.
    const auto totalSum = digitSum(QString::number(result.total));
    if (!totalSum)
        return std::nullopt;
    result.number = fold(*totalSum);
    return result;
}

} // namespace LifePath
