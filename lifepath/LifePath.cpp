#include "LifePath.h"

#include <QString>
#include <QtNumeric>

#include <array>

namespace lifepath {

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
    if (value < 0 || digits.size() < 2)
        return value;
    return static_cast<qint16>((digits.front().unicode() - u'0') + (digits.back().unicode() - u'0'));
}

qint16 monthValue(const QString &monthName)
{
    static const std::array<const char *, 12> names = {
        "January", "February", "March", "April", "May", "June", "July",
        "August", "September", "October", "November", "December"};
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (monthName == QLatin1String(names[i])) {
            const auto month = static_cast<qint16>(i + 1);
            return month > 9 ? fold(month) : month;
        }
    }
    return 0;
}

std::optional<LifePathNumber> calculateLifePath(const QString &dayText,
                                                const QString &monthName,
                                                const QString &yearText)
{
    const auto daySum = digitSum(dayText);
    const auto yearSum = digitSum(yearText);
    const qint16 month = monthValue(monthName);
    if (!daySum || !yearSum || month == 0)
        return std::nullopt;

    LifePathNumber result;
    result.dayValue = fold(*daySum);
    result.monthValue = month;
    result.yearValue = fold(*yearSum);
    if (qAddOverflow(result.dayValue, result.monthValue, &result.total)
        || qAddOverflow(result.total, result.yearValue, &result.total))
        return std::nullopt;

    // Master numbers are recognised on the total only, and only here.
    if (result.total == 11 || result.total == 22) {
        result.number = result.total;
        return result;
    }
    const auto totalSum = digitSum(QString::number(result.total));
    if (!totalSum)
        return std::nullopt;
    result.number = fold(*totalSum);
    return result;
}

} // namespace lifepath
