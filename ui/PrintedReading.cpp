#include "PrintedReading.h"

#include "AppInfo.h"
#include "Descriptions.h"
#include "Look.h"

#include <QLocale>
#include <QTextCursor>
#include <QTextDocument>

namespace PrintedReading {

namespace {

// Point sizes on paper: larger than the window's, which was made for a
// small box on a screen.
constexpr double programNameSize = 10;
constexpr double personSize = 14;
constexpr double numberSize = 54;
constexpr double headingSize = 13;
constexpr double paragraphSize = 11;
// Space after a block, in points, and the line height of the paragraphs.
constexpr double blockSpacing = 8;
constexpr double titleSpacing = 2;
constexpr double paragraphLineHeight = 135; // per cent

// A block's margins count in pixels of 96 to the inch, whatever the device.
constexpr double pixelsPerPoint = 96.0 / 72.0;

void addBlock(QTextCursor &cursor, const QString &text, const QFont &font, double spaceAfter, bool first = false)
{
    QTextBlockFormat block;
    block.setBottomMargin(spaceAfter * pixelsPerPoint);
    if (font.pointSizeF() <= paragraphSize)
        block.setLineHeight(paragraphLineHeight, QTextBlockFormat::ProportionalHeight);
    // A right-to-left reader's page runs from the right, every line of it:
    // a name typed in Latin letters and the number too.
    if (QLocale().textDirection() == Qt::RightToLeft)
        block.setLayoutDirection(Qt::RightToLeft);
    QTextCharFormat characters;
    // Letters one by one where the script allows: a ligature's glyph reads
    // back from the PDF as one odd character, and "fi" is no longer found.
    QFont unjoined = font;
    unjoined.setStyleStrategy(QFont::PreferNoShaping);
    characters.setFont(unjoined);
    if (first) {
        cursor.setBlockFormat(block);
        cursor.setBlockCharFormat(characters);
    } else {
        cursor.insertBlock(block, characters);
    }
    cursor.insertText(text, characters);
}

} // namespace

Values values(int number, const QString &name, QDate birthDate)
{
    Values values;
    values.programName = AppInfo::applicationTitle();
    values.name = name;
    values.birthDate = QLocale().toString(birthDate, QLocale::LongFormat);
    values.number = number;
    values.heading = LifePath::headingLine(number);
    values.generalParagraph = LifePath::generalParagraph();
    values.numberParagraph = LifePath::numberParagraph(number);
    return values;
}

std::unique_ptr<QTextDocument> document(const Values &values)
{
    auto document = std::make_unique<QTextDocument>();
    document->setDefaultFont(Look::verdana(paragraphSize));
    // The printer's margins are the page's margins.
    document->setDocumentMargin(0);
    document->setMetaInformation(QTextDocument::DocumentTitle, values.programName);

    const auto bold = Look::FontStyle::Bold;
    QTextCursor cursor(document.get());
    addBlock(cursor, values.programName, Look::verdana(programNameSize, bold), titleSpacing, true);
    addBlock(cursor, values.name, Look::verdana(personSize, bold), titleSpacing);
    addBlock(cursor, values.birthDate, Look::verdana(personSize), blockSpacing);
    addBlock(cursor, QLocale().toString(values.number), Look::verdana(numberSize, bold), blockSpacing);
    addBlock(cursor, values.heading, Look::verdana(headingSize, bold), blockSpacing);
    addBlock(cursor, values.generalParagraph, Look::verdana(paragraphSize), blockSpacing);
    addBlock(cursor, values.numberParagraph, Look::verdana(paragraphSize), 0);
    return document;
}

} // namespace PrintedReading
