#include "PrintedPages.h"

#include "Logging.h"

#include <QAbstractTextDocumentLayout>
#include <QLocale>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace PrintedPages {

namespace {

constexpr double smallestMargin = 20; // mm

// The page number's line and a line of space above it.
constexpr double footerLines = 2;

void widenMargins(QPagedPaintDevice &device)
{
    const QMarginsF given = device.pageLayout().margins(QPageLayout::Millimeter);
    const QMarginsF margins(std::max(given.left(), smallestMargin), std::max(given.top(), smallestMargin),
                            std::max(given.right(), smallestMargin), std::max(given.bottom(), smallestMargin));
    device.setPageMargins(margins, QPageLayout::Millimeter);
}

// Draws the lines that begin on the page, whole, and nothing of any other.
// The layout moves every line that would cross a page's end to the next
// page; a clip would hide the lines of the pages around, but they would
// still be in the PDF's text, read aloud and found twice.
void drawLinesOfPage(const QTextDocument &pages, int page, qreal pageHeight, QPainter &painter)
{
    const qreal top = page * pageHeight;
    const QAbstractTextDocumentLayout *layout = pages.documentLayout();
    for (QTextBlock block = pages.begin(); block.isValid(); block = block.next()) {
        const QPointF origin = layout->blockBoundingRect(block).topLeft();
        const QTextLayout *lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            const qreal lineTop = origin.y() + line.y();
            if (lineTop >= top && lineTop < top + pageHeight)
                line.draw(&painter, origin);
        }
    }
}

} // namespace

QPageSize paperFor(const QLocale &locale)
{
    // The countries whose offices use Letter.
    static const QLocale::Territory letterTerritories[] = {
        QLocale::UnitedStates, QLocale::Canada,    QLocale::Mexico,     QLocale::PuertoRico, QLocale::Philippines,
        QLocale::Chile,        QLocale::Colombia,  QLocale::Venezuela,  QLocale::Guatemala,  QLocale::CostaRica,
        QLocale::Panama,       QLocale::Nicaragua, QLocale::ElSalvador, QLocale::Belize,
    };
    const bool letter = std::find(std::begin(letterTerritories), std::end(letterTerritories), locale.territory())
        != std::end(letterTerritories);
    return QPageSize(letter ? QPageSize::Letter : QPageSize::A4);
}

int print(const QTextDocument &document, QPagedPaintDevice &device)
{
    widenMargins(device);
    QPainter painter(&device);
    if (!painter.isActive())
        return 0;

    // Laid out with the device's own measures, so lines break where they
    // will be printed; the page's foot is kept free for its number.
    const std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&device);
    const QFont footerFont(document.defaultFont(), &device);
    const qreal footerHeight = footerLines * QFontMetricsF(footerFont, &device).height();
    const QSizeF body(device.width(), device.height() - footerHeight);
    pages->setPageSize(body);

    // Black on paper, whatever colours the desktop gives its windows.
    painter.setPen(Qt::black);
    painter.setFont(footerFont);

    const int count = pages->pageCount();
    for (int page = 0; page < count; ++page) {
        if (page > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -page * body.height());
        drawLinesOfPage(*pages, page, body.height(), painter);
        painter.restore();
        if (count > 1) {
            const QRectF foot(0, body.height(), body.width(), footerHeight);
            painter.drawText(foot, Qt::AlignHCenter | Qt::AlignBottom, QLocale().toString(page + 1));
        }
    }
    return painter.end() ? count : 0;
}

} // namespace PrintedPages

PrintOutcome DialogPrinting::print(QWidget *parent, const QTextDocument &document)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    // A printer brings its own paper; a file takes the paper of the
    // reader's country.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageSize(PrintedPages::paperFor(QLocale()));
    QPrintDialog dialog(&printer, parent);
    // The whole reading, always: it is a page or two.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    if (PrintedPages::print(document, printer) == 0) {
        qCWarning(lcProgram, "the reading could not be printed");
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}
