#pragma once

#include <array>

class QString;

namespace LifePath {

// The numbers a reading can produce, in the order of the description table.
inline constexpr std::array<int, 11> possibleNumbers = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 22};

// Shown above every description.
QString generalParagraph();

// The paragraph for a number; empty for a number without a row.
QString numberParagraph(int number);

// "Your Duda Zizi Zadura is: " followed by the number.
QString headingLine(int number);

// The four pieces of the result text in the order they are appended, each
// ending in a blank line; the last is the empty closing paragraph.
std::array<QString, 4> resultPieces(int number);

} // namespace LifePath
