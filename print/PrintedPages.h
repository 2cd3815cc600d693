#pragma once

#include "Printing.h"

class QLocale;
class QPageSize;
class QPagedPaintDevice;
class QTextDocument;
class QWidget;

// A document on paper: the print dialog, and pages cut from the document,
// each within the page's margins. The reading's own document is
// PrintedReading's.
namespace PrintedPages {

// The paper a reader in this locale's country expects where the printer
// names none: Letter in the Americas that use it, A4 elsewhere.
QPageSize paperFor(const QLocale &locale);

// Prints the document onto the device, laid out anew for its paper, with
// margins of at least 20 mm. Pages break between lines, never inside one,
// and carry their number at the foot when there is more than one. Answers
// the number of pages printed: 0 when the device could not be printed on.
int print(const QTextDocument &document, QPagedPaintDevice &device);

// Asks in the platform's print dialog where and how to print, on the
// parent window; on OK prints the document as above. Cancel prints nothing.
// Answers Failed when the printer could not be written to.
PrintOutcome askAndPrint(QWidget *parent, const QTextDocument &document);

} // namespace PrintedPages
