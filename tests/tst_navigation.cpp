/*
 * Checks the main window's starting state, the refusals Next gives for missing names or impossible
 * dates, the reading the result window shows, and the way Back returns to the main window with the
 * input kept. The tests fill fields and press buttons through fixture helpers and read the fake
 * services' record of the messages shown. The result window exists only between Next and Back:
 * resultWindow() is null otherwise.
 */
#include "Descriptions.h"
#include "ProgramFixture.h"
#include "ResultWindow.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The main window and the reading: what the main window starts with, what
// Next refuses and shows, and Back.
class TestNavigation : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void mainWindowStartsAsDesigned();
    void invalidInputKeepsTheMainWindow_data();
    void invalidInputKeepsTheMainWindow();
    void nextShowsTheReadingAndBackKeepsTheInput();
    void theReadingTakesTheMainWindowsPlace();
};

void TestNavigation::mainWindowStartsAsDesigned()
{
    MainWindow *window = mainWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("KZ Life Path  Number v1.40"));
    const auto [days, months, years] = dateLists();
    auto *firstName = control<QLineEdit>(window, "txtFirstName");
    QVERIFY(days && months && years && firstName);
    QCOMPARE(days->count(), 31);
    QCOMPARE(months->count(), 12);
    // 151 years ending at 2050 means the list runs from 1900 through 2050, with 1900 chosen at
    // start.
    QCOMPARE(years->count(), 151);
    QCOMPARE(days->itemText(30), QStringLiteral("31"));
    QCOMPARE(months->itemText(11), QStringLiteral("December"));
    QCOMPARE(years->itemText(150), QStringLiteral("2050"));
    QCOMPARE(days->currentText() + months->currentText() + years->currentText(), QStringLiteral("1January1900"));
    QVERIFY(!days->isEditable() && !months->isEditable() && !years->isEditable());
    QCOMPARE(window->focusWidget(), firstName);

    // Exit lies below the client area and cannot be pressed.
    auto *exit = present<QPushButton>(window, "cmdExit");
    auto *makeMoney = present<QAction>(window, "mkmoney");
    QVERIFY(exit && makeMoney);
    QVERIFY(!exit->isEnabled());
    // Exit is disabled, and its geometry falls wholly outside its parent's rectangle, so no click
    // can reach it.
    QVERIFY(!exit->parentWidget()->rect().intersects(exit->geometry()));
    QVERIFY(!makeMoney->isEnabled());
}

void TestNavigation::invalidInputKeepsTheMainWindow_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusTo"); // empty: the focus stays where it was

    QTest::newRow("no names") << ""
                              << "" << 1 << 1 << 1900 << "Please Enter Your First Name"
                              << "txtFirstName";
    QTest::newRow("no last name") << "ANN"
                                  << "" << 1 << 1 << 1900 << "Please Enter Your Last Name"
                                  << "txtLastName";
    // 1900 is divisible by 100 but not by 400, so it is no leap year, and 29 February is refused.
    QTest::newRow("29 February 1900") << "ANN"
                                      << "LEE" << 29 << 2 << 1900 << "Please Enter Correct Date Or Month!"
                                      << "";
    // This message has a space before the "!" while the one above has none; rows must match the
    // text exactly.
    QTest::newRow("31 June") << "ANN"
                             << "LEE" << 31 << 6 << 1990 << "Please Enter Correct Date Or Month !"
                             << "";
}

void TestNavigation::invalidInputKeepsTheMainWindow()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(QString, focusTo);

    MainWindow *window = mainWindow();
    QVERIFY(fill("txtFirstName", first));
    QVERIFY(fill("txtLastName", last));
    QVERIFY(chooseDate(day, month, year));

    // The button, pressed from the keyboard, and the File menu entry behave the same.
    for (const bool viaMenu : {false, true}) {
        // Cleared each pass, so the menu pass sees only its own message.
        m_services->messages.clear();
        auto *years = control<QComboBox>(window, "cboYear");
        QVERIFY(years);
        years->setFocus();
        QString focusBefore = years->objectName();
        if (viaMenu) {
            QVERIFY(trigger(window, "mnuNext"));
        } else {
            // Tab from the year list must reach cmdNext, which proves that Next follows it in the
            // keyboard order.
            QTest::keyClick(years, Qt::Key_Tab);
            focusBefore = nameOf(window->focusWidget());
            QCOMPARE(focusBefore, QStringLiteral("cmdNext"));
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(m_services->messageTexts(), QStringList{message});
        QCOMPARE(m_services->messages.front().icon, MessageIcon::Information);
        QCOMPARE(m_services->messages.front().buttons, MessageButtons::Ok);
        // The box is shown with a parent window.
        QVERIFY(m_services->messages.front().hadParent);
        QVERIFY(window->isVisible());
        // A refused Next creates no result window.
        QVERIFY(!m_program->resultWindow());
        // A missing name moves the focus to its empty field; a bad date leaves it where it was,
        // which is cmdNext for the key and cboYear for the menu.
        QCOMPARE(nameOf(window->focusWidget()), focusTo.isEmpty() ? focusBefore : focusTo);
    }
}

void TestNavigation::nextShowsTheReadingAndBackKeepsTheInput()
{
    QVERIFY(fillNames());
    QVERIFY(fill("txtMiddleName", QStringLiteral("MAE")));
    QVERIFY(chooseDate(29, 11, 1999));
    QVERIFY(pressNext());

    ResultWindow *result = m_program->resultWindow();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    QVERIFY(!mainWindow()->isVisible());
    QCOMPARE(result->windowTitle(), QStringLiteral("DudaZizi Zadura"));
    auto *display = control<QPlainTextEdit>(result, "txtDisplay");
    auto *back = control<QPushButton>(result, "cmdback");
    auto *print = present<QPushButton>(result, "cmdprint");
    QVERIFY(display && back && print);
    // The reading is the four pieces for the number 5, joined with nothing between them.
    const auto pieces = LifePath::resultPieces(5);
    const QString expected = pieces[0] + pieces[1] + pieces[2] + pieces[3];
    QCOMPARE(display->toPlainText(), expected);
    QVERIFY(display->isReadOnly());
    // The cursor at the start with no selection, so the reading opens at its top.
    QCOMPARE(display->textCursor().position(), 0);
    QVERIFY(!display->textCursor().hasSelection());
    QCOMPARE(result->focusWidget(), back);
    QVERIFY(m_services->clipboardClears >= 4); // once per appended piece

    QVERIFY(pressBack());
    QVERIFY(!m_program->resultWindow());
    MainWindow *window = mainWindow();
    QVERIFY(window->isVisible());
    auto *firstName = control<QLineEdit>(window, "txtFirstName");
    auto *middleName = control<QLineEdit>(window, "txtMiddleName");
    const auto [days, months, years] = dateLists();
    QVERIFY(firstName && middleName && days && months && years);
    QCOMPARE(firstName->text(), QStringLiteral("ANN"));
    QCOMPARE(middleName->text(), QStringLiteral("MAE"));
    QCOMPARE(days->currentText(), QStringLiteral("29"));
    QCOMPARE(months->currentText(), QStringLiteral("November"));
    QCOMPARE(years->currentText(), QStringLiteral("1999"));
    // Back neither ends the program nor shows a farewell.
    QVERIFY(m_services->endedWith.isEmpty());

    // A new Next shows only the new reading.
    QVERIFY(chooseDate(1, 1, 1908));
    QVERIFY(pressNext());
    auto *newDisplay = control<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay");
    QVERIFY(newDisplay);
    const QString text = newDisplay->toPlainText();
    // The new date's reading starts with 11, and one heading in all shows that the earlier reading
    // was not kept.
    QVERIFY(text.startsWith(QStringLiteral("Your Duda Zizi Zadura is: 11\n\n")));
    QCOMPARE(text.count(QStringLiteral("Your Duda Zizi Zadura is:")), 1);
}

void TestNavigation::theReadingTakesTheMainWindowsPlace()
{
    const QPoint place(90, 70);
    mainWindow()->move(place);
    // frameGeometry includes the window frame, so this compares the outer corners of the two
    // windows.
    QCOMPARE(mainWindow()->frameGeometry().topLeft(), place);
    QVERIFY(fillNames());
    QVERIFY(chooseDate(29, 11, 1999));
    QVERIFY(pressNext());
    ResultWindow *result = m_program->resultWindow();
    QVERIFY(result);
    QCOMPARE(result->frameGeometry().topLeft(), place);
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
