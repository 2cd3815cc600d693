/*
 * These tests check how the program behaves in Arabic and Hebrew. They switch languages either by
 * installing a translation directly or by rebuilding the whole Program with startIn or restartIn.
 * They then check that windows and their controls are mirrored, that tab order, screen-reader
 * order and the menu bar start from the right, that typed names keep their script's direction,
 * that numbers use the locale's digits, and that printed and on-screen reading lines align on the
 * reader's side. Windows are built through a name-keyed table of factories over the fixture's
 * FakeServices, so one window can be built twice, once in each direction, and compared. Most
 * checks read back what was actually drawn: caret rectangles, glyph runs, pdftotext word boxes and
 * grabbed pixels.
 */
#include "AboutDialog.h"
#include "Descriptions.h"
#include "FrameBox.h"
#include "Look.h"
#include "PrintedPages.h"
#include "PrintedReading.h"
#include "ProgramFixture.h"
#include "Twips.h"

#include <QAccessible>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextLayout>

#include <functional>
#include <map>
#include <memory>

// Arabic and Hebrew: every window mirrored, text running from the right,
// names in either direction, the locale's digits and the printed page.
class TestRightToLeft : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    // Each _data slot fills QTest's table of rows; the slot of the same name without the suffix
    // then runs once per row and fetches the columns by name.
    void layoutDirectionFollowsTheTranslation_data();
    void layoutDirectionFollowsTheTranslation();
    void everyControlIsTheMirrorOfItsDesignedPlace_data();
    void everyControlIsTheMirrorOfItsDesignedPlace();
    void tabMenusAndScreenReadersGoFromTheRight_data();
    void tabMenusAndScreenReadersGoFromTheRight();
    void namesReadInTheirOwnDirection_data();
    void namesReadInTheirOwnDirection();
    void numbersAreWrittenInTheLocalesDigits_data();
    void numbersAreWrittenInTheLocalesDigits();
    void textIsDrawnInTheShippedFonts_data();
    void textIsDrawnInTheShippedFonts();
    void printedLinesRunFromTheRight_data();
    void printedLinesRunFromTheRight();
    void readingLinesUpOnTheReadersSide_data();
    void readingLinesUpOnTheReadersSide();

private:
    // The program started anew in a language, a region's included ("ar_MA"
    // reads the Arabic translation with Morocco's digits).
    [[nodiscard]] bool startIn(const QString &language);
};

namespace {

using WindowMaker = std::function<std::unique_ptr<QWidget>(FakeServices &)>;

// Keyed by the names used in the data rows; std::map keeps the keys sorted, so rows come out as
// about, farewell, main, result rather than in the order written here.
const std::map<QString, WindowMaker> &windowMakers()
{
    // A function-local static is built once, on first use, and every data row then shares the same
    // table.
    static const std::map<QString, WindowMaker> makers = {
        {QStringLiteral("main"), [](FakeServices &fake) { return std::make_unique<MainWindow>(fake, fake); }},
        {QStringLiteral("result"),
         [](FakeServices &fake) {
             // Fixed arguments give the left-to-right and right-to-left copies of this window
             // identical contents, so only their direction can differ.
             return std::make_unique<ResultWindow>(fake, fake, fake, fake, 7, QStringLiteral("ANN LEE"),
                                                   QDate(1990, 5, 17));
         }},
        {QStringLiteral("farewell"),
         [](FakeServices &fake) { return std::make_unique<FarewellWindow>(fake, fake, fake); }},
        {QStringLiteral("about"), [](FakeServices &fake) { return std::make_unique<AboutDialog>(fake); }},
    };
    return makers;
}

// The designed controls of a window, in the order they were made; Qt's own
// parts of a control go with it.
QWidgetList designedControls(const QWidget *window)
{
    // findChildren searches recursively, so controls inside frames are included as well as direct
    // children.
    QWidgetList controls;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Separate windows, unnamed widgets and Qt's internal "qt_" parts are left out, so two
        // windows built by the same maker give lists that match index by index.
        if (!widget->isWindow() && !widget->objectName().isEmpty()
            && !widget->objectName().startsWith(QLatin1String("qt_")))
            controls.append(widget);
    }
    return controls;
}

// A window made and laid out as it will be shown, in the direction given.
std::unique_ptr<QWidget> madeIn(Qt::LayoutDirection direction, const QString &which, FakeServices &services)
{
    // The direction is set on the whole application before the window is built and shown, so its
    // layouts place the controls that way.
    QGuiApplication::setLayoutDirection(direction);
    auto window = windowMakers().at(which)(services);
    // Showing the window runs its layouts, so the geometries read afterwards are the final ones.
    window->show();
    return window;
}

const QStringList &rightToLeftLanguages()
{
    // Both entries are base language codes; tests that loop over this list run once for each, two
    // runs in all.
    static const QStringList languages{QStringLiteral("ar"), QStringLiteral("he")};
    return languages;
}

// Where the caret is drawn before a character of the box's text.
int caretX(QLineEdit *box, int position)
{
    // Moving the cursor first means the cursor rectangle queried below belongs to that position.
    box->setCursorPosition(position);
    // Painting places the text in the box.
    box->grab();
    // The centre x of the cursor rectangle, in the box's own coordinates, is where the caret sits
    // before that character.
    return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
}

} // namespace

// Builds a fresh Program in the given language and reports whether its main window came up; a
// false result fails the calling test through QVERIFY.
bool TestRightToLeft::startIn(const QString &language)
{
    // The old program and its windows go first, so nothing built in the previous language survives
    // into the new one.
    m_program.reset();
    // Objects queued with deleteLater are destroyed now rather than at some later turn of the
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Translations::install({language});
    // The new program uses the fixture's shared services, so fakes set up earlier still apply.
    m_program = std::make_unique<Program>(Program::Services::of(*m_services));
    m_program->start();
    return mainWindow() != nullptr;
}

// The Persian row shows that direction comes from an installed translation, not from the locale on
// its own.
void TestRightToLeft::layoutDirectionFollowsTheTranslation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::newRow("English") << "en" << Qt::LeftToRight;
    QTest::newRow("German") << "de" << Qt::LeftToRight;
    QTest::newRow("Arabic") << "ar" << Qt::RightToLeft;
    QTest::newRow("Arabic of Morocco") << "ar_MA" << Qt::RightToLeft;
    QTest::newRow("Hebrew") << "he_IL" << Qt::RightToLeft;
    // Not translated: the program as designed.
    QTest::newRow("Persian") << "fa" << Qt::LeftToRight;
}

void TestRightToLeft::layoutDirectionFollowsTheTranslation()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);
    // From a right-to-left language back to a left-to-right one too.
    Translations::install({QStringLiteral("he")});
    Translations::install({language});
    QCOMPARE(QGuiApplication::layoutDirection(), direction);
    // A message box created only now must take the application's current direction, so dialogs
    // built later follow the language too.
    QCOMPARE(QMessageBox().layoutDirection(), direction);
    // startIn installs the language again and rebuilds the program, so the main window is checked
    // as a newly started program would show it.
    QVERIFY(startIn(language));
    QCOMPARE(mainWindow()->layoutDirection(), direction);
}

// Each language is paired with each window name, giving 2 × 4 = 8 rows named like "ar about".
void TestRightToLeft::everyControlIsTheMirrorOfItsDesignedPlace_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const QString &language : rightToLeftLanguages()) {
        for (const auto &maker : windowMakers())
            QTest::addRow("%s %s", qPrintable(language), qPrintable(maker.first)) << language << maker.first;
    }
}

void TestRightToLeft::everyControlIsTheMirrorOfItsDesignedPlace()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    // A row fails straight away if installing its translation returns an empty result.
    QVERIFY(!Translations::install({language}).isEmpty());
    // The same texts either way, so only the direction differs.
    const auto leftToRight = madeIn(Qt::LeftToRight, window, *m_services);
    const auto rightToLeft = madeIn(Qt::RightToLeft, window, *m_services);
    // Equal sizes mean each parent is the same width in both copies, so a control's mirrored place
    // can be computed from the other copy.
    QCOMPARE(rightToLeft->size(), leftToRight->size());
    const QWidgetList designed = designedControls(leftToRight.get());
    const QWidgetList mirrored = designedControls(rightToLeft.get());
    QCOMPARE(mirrored.size(), designed.size());
    // More than five controls are required, so a window that yielded too few controls cannot pass
    // the loop below without checking anything.
    QVERIFY(designed.size() > 5);
    for (qsizetype i = 0; i < designed.size(); ++i) {
        const QWidget *control = mirrored.at(i);
        QCOMPARE(nameOf(control), nameOf(designed.at(i)));
        QVERIFY(control->isRightToLeft());
        // The expected rectangle comes from the left-to-right control's geometry and its parent's
        // width in the mirrored window.
        const QRect expected = Twips::mirrored(designed.at(i)->geometry(), control->parentWidget()->width(), true);
        QVERIFY2(control->geometry() == expected,
                 qPrintable(QStringLiteral("%1 at %2,%3, not %4,%5")
                                .arg(nameOf(control))
                                .arg(control->x())
                                .arg(control->y())
                                .arg(expected.x())
                                .arg(expected.y())));
    }
}

void TestRightToLeft::tabMenusAndScreenReadersGoFromTheRight_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : rightToLeftLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestRightToLeft::tabMenusAndScreenReadersGoFromTheRight()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    MainWindow *window = mainWindow();
    auto *first = control<QLineEdit>(window, "txtFirstName");
    QVERIFY(first);
    // Key clicks only move focus once the window is active.
    QVERIFY(QTest::qWaitForWindowActive(window));

    // Tab through the names and the date row: each next control in a row is
    // to the left of the one before.
    first->setFocus();
    QWidget *previous = first;
    // Six Tab presses starting from txtFirstName must land on cmdNext, as checked after the loop.
    for (int step = 0; step < 6; ++step) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        QWidget *next = window->focusWidget();
        // Both rectangles are mapped into window coordinates, so controls inside different frames
        // can be compared.
        const QRect was(previous->mapTo(window, QPoint()), previous->size());
        const QRect now(next->mapTo(window, QPoint()), next->size());
        // Only controls on the same row are compared; a move to a new row has no left or right
        // rule. For example, if the previous control spans x 300 to 380, the next one must end
        // left of 300.
        if (was.top() == now.top())
            QVERIFY2(now.right() < was.left(), qPrintable(nameOf(previous) + QLatin1String(" then ") + nameOf(next)));
        previous = next;
    }
    QCOMPARE(nameOf(previous), QStringLiteral("cmdNext"));

    // A screen reader hears the date row from the right too.
    QAccessibleInterface *dateRow = QAccessible::queryAccessibleInterface(present<QWidget>(window, "fraBirthDay"));
    QVERIFY(dateRow);
    // Starting at INT_MAX lets the first child always pass; after that, each child's right edge
    // must lie left of the previous child's left edge.
    int heardLeft = INT_MAX;
    for (int child = 0; child < dateRow->childCount(); ++child) {
        const QRect place = dateRow->child(child)->rect();
        QVERIFY2(place.right() < heardLeft, qPrintable(nameOf(dateRow->child(child)->object())));
        heardLeft = place.left();
    }

    // The menu bar starts at the right: File, then Help to its left.
    QMenuBar *bar = window->menuBar();
    const QList<QAction *> entries = bar->actions();
    QVERIFY(entries.size() >= 2);
    // The first menu must end within 20 pixels of the bar's right edge.
    QVERIFY(bar->actionGeometry(entries.at(0)).right() > bar->width() - 20);
    QVERIFY(bar->actionGeometry(entries.at(1)).right() < bar->actionGeometry(entries.at(0)).left());
}

void TestRightToLeft::namesReadInTheirOwnDirection_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("runsRightToLeft");
    // Latin letters become capitals and still run left to right; Arabic and
    // Hebrew have no capitals and pass as typed.
    QTest::newRow("Latin") << "ann-marie o'neil"
                           << "ANN-MARIE O'NEIL" << false;
    QTest::newRow("Arabic") << "\u0623\u062d\u0645\u062f \u0639\u0644\u064a"
                            << "\u0623\u062d\u0645\u062f \u0639\u0644\u064a" << true;
    QTest::newRow("Hebrew") << "\u05d3\u05d5\u05d3 \u05dc\u05d5\u05d9"
                            << "\u05d3\u05d5\u05d3 \u05dc\u05d5\u05d9" << true;
}

void TestRightToLeft::namesReadInTheirOwnDirection()
{
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(bool, runsRightToLeft);
    // Every row is tried in both languages, so three rows give six restarts.
    for (const QString &language : rightToLeftLanguages()) {
        QVERIFY(restartIn(language));
        auto *box = control<QLineEdit>(mainWindow(), "txtFirstName");
        QVERIFY(box);
        box->setFocus();
        for (const QChar character : typed)
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character), Qt::NoModifier);
        QCOMPARE(box->text(), shown);
        // The name begins where its script begins, and the box's text sits at
        // its right, where a right-to-left reader looks first.
        const int start = caretX(box, 0);
        const int end = caretX(box, int(shown.size()));
        QVERIFY2((start > end) == runsRightToLeft, qPrintable(QStringLiteral("%1 to %2").arg(start).arg(end)));
        // The farther caret must sit in the box's right quarter; for a box 200 pixels wide, it
        // must be right of x 150.
        QVERIFY(qMax(start, end) > box->width() * 3 / 4);
    }
}

// The ar and ar_SA rows expect the same escaped digits, while ar_MA shares the plain digits of he
// and en.
void TestRightToLeft::numbersAreWrittenInTheLocalesDigits_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstDay");
    QTest::addColumn<QString>("firstYear");
    QTest::addColumn<QString>("masterNumber");
    // Most of the Arab world writes Arabic-Indic digits; the Maghreb and
    // Hebrew write the digits English does.
    QTest::newRow("ar") << "ar"
                        << "\u0661"
                        << "\u0661\u0669\u0660\u0660"
                        << "\u0662\u0662";
    QTest::newRow("ar_SA") << "ar_SA"
                           << "\u0661"
                           << "\u0661\u0669\u0660\u0660"
                           << "\u0662\u0662";
    QTest::newRow("ar_MA") << "ar_MA"
                           << "1"
                           << "1900"
                           << "22";
    QTest::newRow("he") << "he"
                        << "1"
                        << "1900"
                        << "22";
    QTest::newRow("en") << "en"
                        << "1"
                        << "1900"
                        << "22";
}

void TestRightToLeft::numbersAreWrittenInTheLocalesDigits()
{
    QFETCH(QString, language);
    QFETCH(QString, firstDay);
    QFETCH(QString, firstYear);
    QFETCH(QString, masterNumber);
    QVERIFY(startIn(language));
    auto *days = control<QComboBox>(mainWindow(), "cboDate");
    auto *years = control<QComboBox>(mainWindow(), "cboYear");
    QVERIFY(days && years);
    // The first entries of the day and year lists show whether the combo boxes were filled using
    // the locale's digits.
    QCOMPARE(days->itemText(0), firstDay);
    QCOMPARE(years->itemText(0), firstYear);
    QVERIFY2(LifePath::headingLine(22).endsWith(masterNumber), qPrintable(LifePath::headingLine(22)));
    const auto printed = PrintedReading::values(22, QStringLiteral("ANN LEE"), QDate(1990, 5, 17));
    // The master number must stand alone on its own line in the printed document, with a newline
    // on each side.
    QVERIFY(PrintedReading::document(printed)->toPlainText().contains(QLatin1Char('\n') + masterNumber
                                                                      + QLatin1Char('\n')));
}

void TestRightToLeft::textIsDrawnInTheShippedFonts_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : rightToLeftLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

void TestRightToLeft::textIsDrawnInTheShippedFonts()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    // The stand-ins the package depends on draw every letter: Arabic in
    // DejaVu Sans, in the windows' other font too, never in whatever other
    // font the machine happens to have.
    const QStringList shipped{QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")};
    // Only labels, push buttons, FrameBox titles and line edits provide text; any other widget is
    // left with an empty text and skipped.
    const auto verifyDrawnIn = [&shipped](const QWidget *window) {
        for (const QWidget *widget : window->findChildren<QWidget *>()) {
            QString text;
            if (const auto *label = qobject_cast<const QLabel *>(widget))
                text = label->text();
            else if (const auto *button = qobject_cast<const QPushButton *>(widget))
                text = button->text().remove(QLatin1Char('&'));
            else if (const auto *frame = qobject_cast<const FrameBox *>(widget))
                text = frame->title();
            else if (const auto *box = qobject_cast<const QLineEdit *>(widget))
                text = box->text();
            if (text.isEmpty())
                continue;
            // Laying the text out in the widget's font applies the same font fallback as painting,
            // so the glyph runs report the family that actually draws each part.
            QTextLayout layout(text, widget->font());
            layout.beginLayout();
            // One line with no width set holds the whole text.
            layout.createLine();
            layout.endLayout();
            for (const QGlyphRun &run : layout.glyphRuns()) {
                const QString family = run.rawFont().familyName();
                QVERIFY2(shipped.contains(family), qPrintable(nameOf(widget) + QLatin1String(": ") + family));
            }
        }
    };
    // The check only applies where this family is not installed.
    if (QFontDatabase::families().contains(QStringLiteral("Verdana")))
        QSKIP("the designed fonts are installed here");
    verifyDrawnIn(mainWindow());
    // The farewell window is checked as well as the main window.
    FarewellWindow *bye = farewell();
    QVERIFY(bye);
    verifyDrawnIn(bye);
}

// Each right-to-left language gets three names in different scripts, plus one English row, so
// there are 2 × 3 + 1 = 7 rows.
void TestRightToLeft::printedLinesRunFromTheRight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("name");
    for (const QString &language : rightToLeftLanguages()) {
        QTest::addRow("%s, Latin name", qPrintable(language)) << language << QStringLiteral("ANN MAE LEE");
        QTest::addRow("%s, Arabic name", qPrintable(language))
            << language << QStringLiteral("\u0623\u062d\u0645\u062f");
        QTest::addRow("%s, Hebrew name", qPrintable(language)) << language << QStringLiteral("\u05d3\u05d5\u05d3");
    }
    QTest::addRow("en, Latin name") << QStringLiteral("en") << QStringLiteral("ANN MAE LEE");
}

void TestRightToLeft::printedLinesRunFromTheRight()
{
    QFETCH(QString, language);
    QFETCH(QString, name);
    QVERIFY(restartIn(language));
    // The direction is read from the default locale as the restart left it, so the en row checks
    // the left margin instead.
    const bool rightToLeft = QLocale().textDirection() == Qt::RightToLeft;
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("reading.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const auto values = PrintedReading::values(5, name, QDate(1999, 11, 29));
    // The whole reading must fit on exactly one page.
    QCOMPARE(PrintedPages::print(*PrintedReading::document(values), printer), 1);

    QProcess pdftotext;
    // With -bbox, pdftotext writes each word with its bounding box in points, and "-" sends the
    // result to standard output.
    pdftotext.start(QStringLiteral(KZ_PDFTOTEXT), {QStringLiteral("-bbox"), file, QStringLiteral("-")});
    QVERIFY(pdftotext.waitForFinished());
    const QString boxes = QString::fromUtf8(pdftotext.readAllStandardOutput());
    static const QRegularExpression page(QStringLiteral("<page width=\"([\\d.]+)\""));
    // For A4 this width is about 595 points; a zero or missing width fails the next check.
    const double paperWidth = page.match(boxes).captured(1).toDouble();
    QVERIFY(paperWidth > 0);
    // The words of each line, by the line's top, and where the line's ink
    // begins and ends.
    static const QRegularExpression word(
        QStringLiteral("<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">([^<]*)<"));
    // Words are grouped by their top edge rounded to a whole point, and each group keeps the
    // leftmost start and rightmost end of its ink.
    std::map<long, std::pair<double, double>> lines;
    QString nameLine;
    for (auto it = word.globalMatch(boxes); it.hasNext();) {
        const auto match = it.next();
        const long top = qRound(match.captured(2).toDouble());
        // try_emplace only stores the first word's extent for a new top; for a line already seen
        // it changes nothing, which is why the next two lines widen the extent. For example, words
        // spanning 400 to 450 and 460 to 540 on top 100 give the line (400, 540).
        auto [line, added] = lines.try_emplace(top, match.captured(1).toDouble(), match.captured(3).toDouble());
        line->second.first = qMin(line->second.first, match.captured(1).toDouble());
        line->second.second = qMax(line->second.second, match.captured(3).toDouble());
        // Only whether some word of the name was found is checked; the value stored is not used
        // after that.
        if (name.contains(match.captured(4)))
            nameLine = QString::number(top);
    }
    QVERIFY(lines.size() > 10);
    QVERIFY2(!nameLine.isEmpty(), "the name is not on the page");
    // Every line begins at the reader's margin: the right one for a
    // right-to-left reader, whatever the script of the name.
    const double margin = 20 * 72 / 25.4;
    const double tolerance = 3;
    for (const auto &[top, ink] : lines) {
        if (rightToLeft)
            QVERIFY2(qAbs(ink.second - (paperWidth - margin)) < tolerance, qPrintable(QString::number(ink.second)));
        else
            QVERIFY2(qAbs(ink.first - margin) < tolerance, qPrintable(QString::number(ink.first)));
    }
}

void TestRightToLeft::readingLinesUpOnTheReadersSide_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &language : rightToLeftLanguages())
        QTest::newRow(qPrintable(language)) << language;
    QTest::newRow("en") << QStringLiteral("en");
}

void TestRightToLeft::readingLinesUpOnTheReadersSide()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    // The names are filled in and Next is pressed so that a result window with its reading exists.
    QVERIFY(fillNames());
    QVERIFY(pressNext());
    auto *view = control<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay");
    QVERIFY(view);
    // The grab is in device pixels, so the logical line rectangles below are scaled by the device
    // pixel ratio before reading rows of the image.
    const QImage shown = view->viewport()->grab().toImage();
    const qreal ratio = shown.devicePixelRatio();
    const QRgb background = view->palette().color(QPalette::Base).rgb();
    // A pixel counts as ink when its grey level differs from the background's by more than 48 out
    // of 255.
    const auto inked = [background](QRgb pixel) { return qAbs(qGray(pixel) - qGray(background)) > 48; };
    // Where the ink of every line shown begins and ends, from the left.
    QList<int> starts;
    QList<int> ends;
    // Every block and every laid-out line within it is visited; the cursor rectangle at a line's
    // first character gives that line's vertical band in the viewport.
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next()) {
        for (int i = 0; i < block.layout()->lineCount(); ++i) {
            QTextCursor lineStart(block);
            lineStart.setPosition(block.position() + block.layout()->lineAt(i).textStart());
            const QRect line = view->cursorRect(lineStart);
            // These start values mean no ink has been found yet, and lines that stay that way,
            // such as blank lines, are skipped below.
            int first = shown.width();
            int last = -1;
            // The rows are clamped to the image, so a line scrolled partly out of view reads only
            // its visible pixels.
            for (int y = qMax(0, qRound(line.top() * ratio)); y < qMin(shown.height(), qRound(line.bottom() * ratio));
                 ++y) {
                const auto *row = reinterpret_cast<const QRgb *>(shown.constScanLine(y));
                for (int x = 0; x < shown.width(); ++x) {
                    if (inked(row[x])) {
                        first = qMin(first, x);
                        last = qMax(last, x);
                    }
                }
            }
            if (last >= 0) {
                starts.append(first);
                ends.append(last);
            }
        }
    }
    QVERIFY(starts.size() > 5);
    // The reader's side lines up to a pixel or two, the other is ragged.
    const auto spread = [](const QList<int> &edges) {
        // The spread is the distance between the outermost edges; at ratio 2, the lined-up side
        // must stay within 6 pixels and the ragged side must vary by more than 40.
        return *std::max_element(edges.cbegin(), edges.cend()) - *std::min_element(edges.cbegin(), edges.cend());
    };
    const bool rightToLeft = QLocale().textDirection() == Qt::RightToLeft;
    // Right-to-left lines share their right end, and left-to-right lines share their left start.
    const QList<int> &lined = rightToLeft ? ends : starts;
    const QList<int> &ragged = rightToLeft ? starts : ends;
    QVERIFY2(spread(lined) <= 3 * ratio, qPrintable(QStringLiteral("lined up within %1 px").arg(spread(lined))));
    QVERIFY2(spread(ragged) > 20 * ratio, qPrintable(QStringLiteral("ragged by %1 px").arg(spread(ragged))));
}

QTEST_MAIN(TestRightToLeft)
#include "tst_rightToLeft.moc"
