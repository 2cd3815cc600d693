#pragma once

class QLocale;
class QPageSize;
class QPagedPaintDevice;
class QTextDocument;

// A document on paper: pages cut from it, each within the page's margins.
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
