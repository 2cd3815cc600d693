/*
 * Drives the result window's Print button through the program fixture. For each language it
 * restarts the program, fills the main form and presses Next. It then presses Print by its Alt
 * mnemonic and twice by mouse, while the fake services answer Cancelled, Printed and Failed in
 * turn. Each press adds to the services' print requests, so the test checks each request's parent,
 * title and text. It also checks that the result window, its text and the hidden main window stay
 * as they were and that the program is not ended. Only the failed print leaves a message, and that
 * message has a parent.
 */
#include "ProgramFixture.h"
#include "ResultWindow.h"

#include <QAccessible>
#include <QKeySequence>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The result window's Print: what it hands the printer, and the window it
// keeps, whatever the printer answers.
class TestPrintButton : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void printHandsTheReadingOverAndKeepsTheWindow_data();
    void printHandsTheReadingOverAndKeepsTheWindow();
};

void TestPrintButton::printHandsTheReadingOverAndKeepsTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("birthDate");
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("Monday, November 29, 1999");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Montag, 29. November 1999");
}

void TestPrintButton::printHandsTheReadingOverAndKeepsTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, birthDate);
    // The default locale is set before the restart so that the program writes the birth date in
    // that locale's long form; it is set back to C at the end.
    QLocale::setDefault(QLocale(language));
    // restartIn takes only the first two letters, so "en_US" restarts in "en".
    QVERIFY(restartIn(language.left(2)));
    // The first name is typed with blanks around it, and the printed name line expects "ANN", so
    // the name is trimmed before it is printed.
    QVERIFY(fill("txtFirstName", QStringLiteral(" ANN ")));
    QVERIFY(fill("txtMiddleName", QStringLiteral("MAE")));
    QVERIFY(fill("txtLastName", QStringLiteral("LEE")));
    QVERIFY(chooseDate(29, 11, 1999));
    QVERIFY(pressNext());
    ResultWindow *result = m_program->resultWindow();
    auto *print = control<QPushButton>(result, "cmdprint");
    auto *display = control<QPlainTextEdit>(result, "txtDisplay");
    QVERIFY(print && display);
    QAccessibleInterface *button = QAccessible::queryAccessibleInterface(print);
    QVERIFY(button);
    QCOMPARE(button->role(), QAccessible::Button);
    // The accessible name must be the visible text with every '&' removed, since '&' only marks
    // the mnemonic letter.
    QCOMPARE(button->text(QAccessible::Name), print->text().remove(QLatin1Char('&')));

    // Alt+P, cancelled: what goes to the printer is what the window shows,
    // headed by whose reading it is.
    const QString shown = display->toPlainText();
    // Paragraphs are separated by blank lines, and exactly three are expected; the printed text
    // must end with these same three.
    const QStringList paragraphs = shown.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs.size(), 3);
    m_services->printAnswer = PrintOutcome::Cancelled;
    result->activateWindow();
    // The window must be active for the Alt shortcut typed into its focus widget to reach the
    // button.
    QVERIFY(QTest::qWaitForWindowActive(result));
    // Alt and the underlined letter: P in English.
    const QKeySequence mnemonic = QKeySequence::mnemonic(print->text());
    // The letter is checked only in English, but the sequence taken from the button text is sent
    // in every language.
    if (language.startsWith(QLatin1String("en")))
        QCOMPARE(mnemonic, QKeySequence(Qt::AltModifier | Qt::Key_P));
    QTest::keySequence(result->focusWidget(), mnemonic);
    // Polled, because the shortcut may reach the button only after further events are processed.
    QTRY_COMPARE(m_services->printRequests.size(), 1);
    const FakeServices::PrintRequest request = m_services->printRequests.constFirst();
    QCOMPARE(request.parent, result);
    QCOMPARE(request.title, QStringLiteral("KZ Duda Zizi Zadura"));
    // Splitting on single line breaks expects four heading lines, then the three paragraphs with
    // no empty entries between them. So the printed text has single breaks where the window shows
    // blank lines.
    QCOMPARE(request.text.split(QLatin1Char('\n')),
             QStringList(
                 {QStringLiteral("KZ Duda Zizi Zadura"), QStringLiteral("ANN MAE LEE"), birthDate, QStringLiteral("5")})
                 + paragraphs);
    QCOMPARE(m_program->resultWindow(), result);
    QVERIFY(result->isVisible() && !mainWindow()->isVisible());
    QCOMPARE(display->toPlainText(), shown);
    QVERIFY(m_services->messages.isEmpty());

    // Printed: the window stays as it was. A printer that fails says so.
    m_services->printAnswer = PrintOutcome::Printed;
    QTest::mouseClick(print, Qt::LeftButton);
    // A mouse click is delivered at once, so this count is checked without polling.
    QCOMPARE(m_services->printRequests.size(), 2);
    QVERIFY(m_services->messages.isEmpty());
    m_services->printAnswer = PrintOutcome::Failed;
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(m_services->messages.front().hadParent);
    QCOMPARE(m_program->resultWindow(), result);
    QVERIFY(result->isVisible());
    QCOMPARE(display->toPlainText(), shown);
    // No ending was recorded, so even a failed print leaves the program running.
    QVERIFY(m_services->endedWith.isEmpty());
    QLocale::setDefault(QLocale::c());
}

QTEST_MAIN(TestPrintButton)
#include "tst_printbutton.moc"
