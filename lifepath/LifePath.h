#pragma once

#include <QtGlobal>
#include <optional>

class QString;

namespace lifepath {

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

// 1..9 for "January".."December" (October..December count 1..3),
// 0 for any other text. Case-sensitive.
qint16 monthValue(const QString &monthName);

// The reduction of a date of birth given as the texts of the three lists.
// nullopt when a text is not one the lists could offer.
std::optional<LifePathNumber> calculateLifePath(const QString &dayText,
                                                const QString &monthName,
                                                const QString &yearText);

} // namespace lifepath
