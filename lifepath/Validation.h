#pragma once

#include <QString>

namespace lifepath {

enum class InputField { None, FirstName, LastName, Day, Month, Year };

// What the main window's controls hold. Indexes are list positions
// (-1 when nothing is selected); day index 0 is day 1, month index 0 January.
struct BirthInput {
    QString firstName;
    QString lastName;
    int dayIndex = -1;
    QString dayText;
    int monthIndex = -1;
    QString monthText;
    QString yearText;
};

struct ValidationResult {
    bool accepted = true;
    QString message;                      // empty when accepted
    InputField focus = InputField::None;  // where the focus goes after the message
};

// The checks in their fixed order; the first that fails decides the result.
ValidationResult validateInput(const BirthInput &input);

} // namespace lifepath
