#pragma once

#include "Printing.h"

class QLocale;
class QPageSize;
class QPagedPaintDevice;
class QTextDocument;
class QWidget;

// A document on paper: pages cut from the document, each within the page's
// margins, and the print dialog that asks for them (DialogPrinting, below).
// The reading's own document is PrintedReading's.
namespace PrintedPages {

// The paper a reader in this locale's country expects where the printer
// names none: Letter in the Americas that use it, A4 elsewhere.
QPageSize paperFor(const QLocale &locale);

// Prints the document onto the device, laid out anew for its paper, with
// margins of at least 20 mm. Pages break between lines, never inside one,
// and carry their number at the foot when there is more than one. Answers
// the number of pages printed: 0 when the device could not be printed on.
int print(const QTextDocument &document, QPagedPaintDevice &device);

} // namespace PrintedPages

// Printing through the platform's print dialog: asks on the parent window
// where and how to print; on OK prints the document as PrintedPages::print
// does. Cancel prints nothing. Answers Failed when the printer could not be
// written to. The program's printing: the print dialog module's on Linux,
// linked in on Windows.
class DialogPrinting : public Printing
{
public:
    DialogPrinting() = default;
    PrintOutcome print(QWidget *parent, const QTextDocument &document) override;
};
