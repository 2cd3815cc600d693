#pragma once

#include <QtGlobal>

#include <optional>

class QString;

namespace LifePath {

// The three components and the total are kept so callers and tests can see
// how a number came about, not only the number.
struct LifePathNumber {
    qint16 dayValue = 0;
    qint16 monthValue = 0;
    qint16 yearValue = 0;
    qint16 total = 0;
    qint16 number = 0;
};

// Sum of the decimal digits of text; nullopt for an empty text, a character
// that is not an ASCII digit, or a sum beyond 16 bits.
std::optional<qint16> digitSum(const QString &text);

// First digit plus last digit of a number of two or more digits, the number
// itself otherwise. Applied once, never repeated: fold(19) == 10.
qint16 fold(qint16 value);

// 1..9 for the months 1..12 (October..December count 1..3), 0 for a
// number that is no month.
qint16 monthValue(int month);

// The reduction of a date of birth: day 1..31, month 1..12, year as written.
// The lists' texts play no part, so every language gives the same number.
// nullopt for a date the lists could not offer.
std::optional<LifePathNumber> calculateLifePath(int day, int month, int year);

} // namespace LifePath
