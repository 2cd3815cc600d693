#pragma once

#include "Printing.h"

// One seam between the platforms, defined once in linux/Printing.cpp and
// once in windows/Printing.cpp; the build chooses the folder.
namespace Platform {

// The program's printing: the print dialog and the pages it prints
// (DialogPrinting), which QtServices keeps and prints through. Linux loads
// it from the print dialog module installed beside the program; where that
// cannot be loaded, it says why in the log and answers null. Windows links
// it in. Not owned by the caller.
Printing *loadPrinting();

} // namespace Platform
