/*
 * Checks that the mouse over the result window's reading empties the clipboard, counting clears on
 * the fake services: names filled and Next pressed first, then moves, a press and a release each
 * compared with the count taken before.
 */
#include "ProgramFixture.h"
#include "ResultWindow.h"

#include <QPlainTextEdit>
#include <QTest>

// The reading is not to be copied: the clipboard is emptied while the mouse
// is over it.
class TestClipboard : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void mouseOverTheReadingEmptiesTheClipboard();
};

void TestClipboard::mouseOverTheReadingEmptiesTheClipboard()
{
    QVERIFY(fillNames());
    QVERIFY(pressNext());
    auto *display = control<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay");
    QVERIFY(display);
    // A QPlainTextEdit takes its mouse events on its viewport, so the moves and clicks go there.
    QWidget *viewport = display->viewport();

    int before = m_services->clipboardClears;
    QTest::mouseMove(viewport, QPoint(20, 20));
    QTest::mouseMove(viewport, QPoint(30, 25));
    QVERIFY(m_services->clipboardClears > before);
    before = m_services->clipboardClears;
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(30, 25));
    // A press clears exactly once; the release may add more than one.
    QCOMPARE(m_services->clipboardClears, before + 1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(30, 25));
    QVERIFY(m_services->clipboardClears >= before + 2);
}

QTEST_MAIN(TestClipboard)
#include "tst_clipboard.moc"
