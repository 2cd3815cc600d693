#pragma once

#include <QString>

namespace LifePath {

enum class InputField { None, FirstName, LastName, Day, Month, Year };

// What the main window's controls hold. The date is given by what the
// lists mean, not what they say: day 1..31, month 1..12, the year; 0 where
// nothing is chosen.
struct BirthInput {
    QString firstName;
    QString lastName;
    int day = 0;
    int month = 0;
    int year = 0;
};

struct ValidationResult {
    bool accepted = true;
    QString message;                     // empty when accepted
    InputField focus = InputField::None; // where the focus goes after the message
};

// The checks in their fixed order; the first that fails decides the result.
ValidationResult validateInput(const BirthInput &input);

} // namespace LifePath
