#pragma once

#include "Printing.h"

// One seam between the platforms, defined once in linux/Printing.cpp and
// once in windows/Printing.cpp; the build chooses the folder.
namespace Platform {

// The print dialog and the printing of the document
// (PrintedPages::askAndPrint). Linux loads it, on the first print, from the
// printing module installed beside the program; where that cannot be
// loaded, it says why in the log and answers Failed.
PrintOutcome print(QWidget *parent, const QTextDocument &document);

} // namespace Platform
