#include "Descriptions.h"
#include "PrintedPages.h"
#include "PrintedReading.h"
#include "Translations.h"

#include <QApplication>
#include <QDate>
#include <QHash>
#include <QLocale>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

// The printed reading as a person gets it: a PDF, read back as text.
class TestPrint : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void readingIsPrintedAsTextWithinTheMargins_data();
    void readingIsPrintedAsTextWithinTheMargins();
    void longNameIsPrintedWhole_data();
    void longNameIsPrintedWhole();
    void onlyALongerReadingHasPageNumbers();
    void paperFollowsTheCountry_data();
    void paperFollowsTheCountry();

private:
    struct Printed {
        int pages = 0;
        QStringList pageTexts; // per page, as pdftotext reads it
        QString pageSize;      // pdfinfo's line, "595.28 x 841.89 pts (A4)"
        QList<QRectF> words;   // every word's box, in points
        QSizeF paper;          // in points
    };
    Printed print(const PrintedReading::Values &values, QPageSize::PageSizeId paper);
    static QString tool(const QString &program, const QStringList &arguments);

    QTemporaryDir m_folder;
};

namespace {

// Lines joined, runs of blanks made one: the text as it reads, wherever
// the lines broke. Chinese and Japanese put no space between characters, so
// a break between two of theirs joins them with none.
QString flowing(const QString &text)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression betweenCjk(
        QStringLiteral("(?<=[\\p{Han}\\p{Hiragana}\\p{Katakana}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}])\\s+"
                       "(?=[\\p{Han}\\p{Hiragana}\\p{Katakana}\\x{3000}-\\x{303F}\\x{FF00}-\\x{FFEF}])"),
        QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).replace(betweenCjk, QString()).replace(blanks, QStringLiteral(" ")).trimmed();
}

// The text with the CJK radicals read as the ideographs drawn with the same
// glyph. Qt 6.4's PDF writer names each glyph by the first character the
// font draws with it, and Noto Sans CJK draws the radicals (U+2E80 on) with
// the glyphs of their ideographs: a printed 一 or 长 reads back as ⼀ or ⻓.
// Qt may draw with any of its faces that it has loaded for an earlier
// language, so each is asked.
QString radicalsAsIdeographs(const QString &text)
{
    constexpr char16_t firstRadical = 0x2E80;
    constexpr char16_t lastRadical = 0x2FDF;
    constexpr char16_t firstIdeograph = 0x4E00;
    constexpr char16_t lastIdeograph = 0x9FFF;
    QString ideographs;
    for (char16_t code = firstIdeograph; code <= lastIdeograph; ++code)
        ideographs.append(QChar(code));
    QString read = text;
    for (const char *family : {"Noto Sans CJK SC", "Noto Sans CJK TC", "Noto Sans CJK HK", "Noto Sans CJK JP"}) {
        const QRawFont face = QRawFont::fromFont(QFont(QLatin1String(family)));
        QHash<quint32, QChar> ideographOfGlyph;
        const QList<quint32> glyphs = face.glyphIndexesForString(ideographs);
        for (qsizetype i = glyphs.size() - 1; i >= 0; --i)
            ideographOfGlyph.insert(glyphs.at(i), ideographs.at(i));
        for (QChar &character : read) {
            if (character.unicode() >= firstRadical && character.unicode() <= lastRadical)
                character = ideographOfGlyph.value(face.glyphIndexesForString(QString(character)).value(0), character);
        }
    }
    return read;
}

// A right-to-left page as pdftotext reads it back: it marks each run's
// direction with embedding controls, and sets the blank or the comma between
// runs of either direction on the side where it is seen. Its letters and
// digits in their order, the rest aside.
QString lettersOf(const QString &text)
{
    static const QRegularExpression rest(QStringLiteral("[\\x{202A}-\\x{202E}\\p{P}\\s]"),
                                         QRegularExpression::UseUnicodePropertiesOption);
    return QString(text).remove(rest);
}

// Everything the page shows, in its order.
QString piecesOf(const PrintedReading::Values &values)
{
    return QStringList{values.programName,    values.name,
                       values.birthDate,      QLocale().toString(values.number),
                       values.heading,        values.generalParagraph,
                       values.numberParagraph}
        .join(QLatin1Char(' '));
}

constexpr double pointsPerMillimetre = 72 / 25.4;
constexpr double pointsPerDot = 72.0 / 1200; // QPrinter::HighResolution

} // namespace

void TestPrint::cleanup()
{
    Translations::install({});
    QLocale::setDefault(QLocale::c());
}

QString TestPrint::tool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished() || process.exitCode() != 0)
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
    return QString::fromUtf8(process.readAllStandardOutput());
}

TestPrint::Printed TestPrint::print(const PrintedReading::Values &values, QPageSize::PageSizeId paper)
{
    static int count = 0;
    const QString file = m_folder.filePath(QStringLiteral("reading-%1.pdf").arg(++count));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(paper));
    const auto document = PrintedReading::document(values);

    Printed printed;
    printed.pages = PrintedPages::print(*document, printer);
    for (int page = 1; page <= printed.pages; ++page) {
        const QString number = QString::number(page);
        printed.pageTexts.append(tool(QStringLiteral(KZ_PDFTOTEXT),
                                      {QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                       QStringLiteral("-enc"), QStringLiteral("UTF-8"), file, QStringLiteral("-")}));
    }
    const QString info = tool(QStringLiteral(KZ_PDFINFO), {file});
    static const QRegularExpression sizeLine(QStringLiteral("^Page size: *(.*)$"), QRegularExpression::MultilineOption);
    printed.pageSize = sizeLine.match(info).captured(1);

    // Every word's box, from the first page's bounding boxes.
    const QString boxes = tool(QStringLiteral(KZ_PDFTOTEXT),
                               {QStringLiteral("-bbox"), QStringLiteral("-f"), QStringLiteral("1"),
                                QStringLiteral("-l"), QStringLiteral("1"), file, QStringLiteral("-")});
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\" height=\"([\\d.]+)\">"));
    const auto pageMatch = page.match(boxes);
    printed.paper = QSizeF(pageMatch.captured(1).toDouble(), pageMatch.captured(2).toDouble());
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">"));
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto match = it.next();
        printed.words.append(QRectF(QPointF(match.captured(1).toDouble(), match.captured(2).toDouble()),
                                    QPointF(match.captured(3).toDouble(), match.captured(4).toDouble())));
    }
    return printed;
}

void TestPrint::readingIsPrintedAsTextWithinTheMargins_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::addColumn<QString>("paperName");
    // Every language the program has, on both papers.
    for (const QString &language : QStringList{QStringLiteral("en")} + Translations::available()) {
        QTest::addRow("%s A4", qPrintable(language)) << language << QPageSize::A4 << QStringLiteral("(A4)");
        QTest::addRow("%s Letter", qPrintable(language)) << language << QPageSize::Letter << QStringLiteral("(letter)");
    }
}

void TestPrint::readingIsPrintedAsTextWithinTheMargins()
{
    QFETCH(QString, language);
    QFETCH(QPageSize::PageSizeId, paper);
    QFETCH(QString, paperName);
    Translations::install({language});
    QLocale::setDefault(QLocale(language));

    const auto values = PrintedReading::values(5, QStringLiteral("ANN MAE LEE"), QDate(1999, 11, 29));
    const Printed printed = print(values, paper);
    QCOMPARE(printed.pages, 1);
    QVERIFY2(printed.pageSize.endsWith(paperName), qPrintable(printed.pageSize));

    // Every piece whole, in its order; nothing else but the lines' breaks.
    const QString text = flowing(radicalsAsIdeographs(printed.pageTexts.join(QLatin1Char(' '))));
    if (QLocale(language).script() == QLocale::DevanagariScript)
        QEXPECT_FAIL("", "Qt's PDF writer (6.4 to 6.8) gives a joined letter's shape no letters", Continue);
    if (QLocale(language).textDirection() == Qt::RightToLeft)
        QCOMPARE(lettersOf(text), lettersOf(piecesOf(values)));
    else
        QCOMPARE(text, flowing(piecesOf(values)));
    // The month by its name, or as Chinese writes it in a date, 11月.
    QVERIFY(values.birthDate.contains(QLocale().monthName(11))
            || values.birthDate.contains(QLocale().monthName(11, QLocale::ShortFormat)));

    // Within margins of 20 mm, and not a line crammed into a corner. The
    // margins are whole dots of the 1200 dpi printer: a word may end at the
    // dot that holds the margin's edge (Qt 6.8 sets a line aligned right
    // there).
    const double margin = 20 * pointsPerMillimetre - pointsPerDot;
    const QRectF body(QPointF(margin, margin), printed.paper - QSizeF(2 * margin, 2 * margin));
    QVERIFY(!printed.words.isEmpty());
    QRectF inked;
    for (const QRectF &word : printed.words) {
        // By its corners: a shape that reads back without letters has no width.
        QVERIFY2(body.contains(word.topLeft()) && body.contains(word.bottomRight()),
                 qPrintable(QStringLiteral("%1,%2").arg(word.x()).arg(word.y())));
        inked |= word;
    }
    QVERIFY2(inked.width() > 0.9 * body.width(), qPrintable(QString::number(inked.width())));
}

void TestPrint::longNameIsPrintedWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("many words") << QStringLiteral("ANNABELLE MARGARETHE ").repeated(20) + QStringLiteral("LEE");
    QTest::newRow("one word") << QStringLiteral("W").repeated(300);
    QTest::newRow("markup") << QStringLiteral("<b>ANN</b> &amp; LEE <img src=x>");
    // Letters that join into one shape, and a script written right to left.
    QTest::newRow("Devanagari") << QStringLiteral("अनुष्का शर्मा");
    QTest::newRow("Arabic") << QStringLiteral("آن لي");
}

void TestPrint::longNameIsPrintedWhole()
{
    QFETCH(QString, name);
    const auto values = PrintedReading::values(22, name, QDate(1950, 2, 2));
    const Printed printed = print(values, QPageSize::A4);
    QCOMPARE(printed.pages, 1);
    QString text = printed.pageTexts.join(QString());
    // A word wider than the page breaks where it must: read it unbroken.
    static const QRegularExpression blanks(QStringLiteral("\\s+"), QRegularExpression::UseUnicodePropertiesOption);
    text.remove(blanks);
    QEXPECT_FAIL("Devanagari",
                 "Qt's PDF writer (6.4 to 6.8) gives a joined letter's shape no letters: the name is drawn right, "
                 "but reads back without them",
                 Continue);
    QVERIFY2(text.contains(QString(name).remove(blanks)), qPrintable(text.left(400)));
    QVERIFY(text.contains(QString(values.numberParagraph).remove(blanks)));
    const double margin = 20 * pointsPerMillimetre;
    for (const QRectF &word : printed.words)
        QVERIFY(word.right() <= printed.paper.width() - margin);
}

void TestPrint::onlyALongerReadingHasPageNumbers()
{
    const Printed one = print(PrintedReading::values(7, QStringLiteral("ANN LEE"), QDate(1999, 11, 29)), QPageSize::A4);
    QCOMPARE(one.pages, 1);
    QVERIFY2(flowing(one.pageTexts.front()).endsWith(flowing(LifePath::numberParagraph(7))),
             qPrintable(one.pageTexts.front().right(200)));

    // Longer than a page: a name that fills one, then the reading.
    auto values = PrintedReading::values(7, QStringLiteral("ANN MAE LEE ").repeated(400), QDate(1999, 11, 29));
    const Printed three = print(values, QPageSize::Letter);
    QVERIFY2(three.pages >= 2, qPrintable(QString::number(three.pages)));
    QString body;
    for (int page = 0; page < three.pages; ++page) {
        const QString text = flowing(three.pageTexts.at(page));
        const QString number = QString::number(page + 1);
        QVERIFY2(text.endsWith(QLatin1Char(' ') + number), qPrintable(text.right(100)));
        body += text.chopped(number.size()) + QLatin1Char(' ');
    }
    // Nothing lost or printed twice at the breaks.
    QCOMPARE(flowing(body), flowing(piecesOf(values)));
}

void TestPrint::paperFollowsTheCountry_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QPageSize::PageSizeId>("paper");
    QTest::newRow("United States") << QStringLiteral("en_US") << QPageSize::Letter;
    QTest::newRow("Canada, French") << QStringLiteral("fr_CA") << QPageSize::Letter;
    QTest::newRow("Mexico") << QStringLiteral("es_MX") << QPageSize::Letter;
    QTest::newRow("Brazil") << QStringLiteral("pt_BR") << QPageSize::A4;
    QTest::newRow("United Kingdom") << QStringLiteral("en_GB") << QPageSize::A4;
    QTest::newRow("Germany") << QStringLiteral("de_DE") << QPageSize::A4;
    QTest::newRow("India") << QStringLiteral("hi_IN") << QPageSize::A4;
    QTest::newRow("no country") << QStringLiteral("C") << QPageSize::A4;
}

void TestPrint::paperFollowsTheCountry()
{
    QFETCH(QString, locale);
    QFETCH(QPageSize::PageSizeId, paper);
    QCOMPARE(PrintedPages::paperFor(QLocale(locale)).id(), paper);
}

QTEST_MAIN(TestPrint)
#include "tst_print.moc"
