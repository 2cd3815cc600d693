/*
 * Drives the program's windows through ProgramFixture, which supplies the started Program, its
 * main window and a FakeServices that records messages, print requests, opened URLs and clipboard
 * clears. Each test fills the name boxes and date lists, presses Next, Back or Print by keyboard,
 * menu or mouse, and then checks visibility, focus, text and what reached the fake. A modal About
 * dialog is handled from a zero-time timer queued before the menu action that opens it, because
 * the test code after trigger expects the dialog to be gone already. Each such dialog also gets a
 * five-second reject, so it cannot hold up the run.
 */
#include "AboutDialog.h"
#include "Descriptions.h"
#include "FarewellWindow.h"
#include "FrameBox.h"
#include "LinkLabel.h"
#include "Look.h"
#include "ProgramFixture.h"
#include "ResultWindow.h"
#include "WebPages.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>

class TestWindows : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void mainWindowStartsAsDesigned();
    void invalidInputKeepsTheMainWindow_data();
    void invalidInputKeepsTheMainWindow();
    void nextShowsTheReadingAndBackKeepsTheInput();
    void theReadingTakesTheMainWindowsPlace();
    void printHandsTheReadingOverAndKeepsTheWindow_data();
    void printHandsTheReadingOverAndKeepsTheWindow();
    void mouseOverTheReadingEmptiesTheClipboard();
    void typedLettersBecomeCapitalsPastedTextDoesNot();
    void everyLetterBecomesItsCapitalHoweverTyped_data();
    void everyLetterBecomesItsCapitalHoweverTyped();
    void aboutWindowIsModalAndKeepsItsContent_data();
    void aboutWindowIsModalAndKeepsItsContent();
    void fixedWindowsOfferNoMaximising_data();
    void fixedWindowsOfferNoMaximising();
    void accessibilityReachesTheProgramsOwnWindowsOnly();

private:
    static void checkOffersNoMaximising(QWidget *window);
};

void TestWindows::mainWindowStartsAsDesigned()
{
    MainWindow *window = mainWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("KZ Life Path  Number v1.40"));
    // dateLists returns the day, month and year combo boxes, unpacked here in that order.
    const auto [days, months, years] = dateLists();
    auto *firstName = control<QLineEdit>(window, "txtFirstName");
    QVERIFY(days && months && years && firstName);
    QCOMPARE(days->count(), 31);
    QCOMPARE(months->count(), 12);
    // 151 years: 1900 to 2050 inclusive, so the last item, at index 150, is 2050.
    QCOMPARE(years->count(), 151);
    QCOMPARE(days->itemText(30), QStringLiteral("31"));
    QCOMPARE(months->itemText(11), QStringLiteral("December"));
    QCOMPARE(years->itemText(150), QStringLiteral("2050"));
    // Joined so that one comparison checks all three starting choices: 1, January, 1900.
    QCOMPARE(days->currentText() + months->currentText() + years->currentText(), QStringLiteral("1January1900"));
    QVERIFY(!days->isEditable() && !months->isEditable() && !years->isEditable());
    QCOMPARE(window->focusWidget(), firstName);

    // Exit lies below the client area and cannot be pressed.
    auto *exit = present<QPushButton>(window, "cmdExit");
    auto *makeMoney = present<QAction>(window, "mkmoney");
    QVERIFY(exit && makeMoney);
    QVERIFY(!exit->isEnabled());
    // The button's geometry lies wholly outside its parent's rectangle, so no click can land on
    // it.
    QVERIFY(!exit->parentWidget()->rect().intersects(exit->geometry()));
    QVERIFY(!makeMoney->isEnabled());
}

void TestWindows::invalidInputKeepsTheMainWindow_data()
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
    QTest::newRow("29 February 1900") << "ANN"
                                      << "LEE" << 29 << 2 << 1900 << "Please Enter Correct Date Or Month!"
                                      << "";
    QTest::newRow("31 June") << "ANN"
                             << "LEE" << 31 << 6 << 1990 << "Please Enter Correct Date Or Month !"
                             << "";
}

void TestWindows::invalidInputKeepsTheMainWindow()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, month);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(QString, focusTo);

    MainWindow *window = mainWindow();
    // Each fill and chooseDate returns false if its control is missing, and the QVERIFY around it
    // then stops the row there.
    QVERIFY(fill("txtFirstName", first));
    QVERIFY(fill("txtLastName", last));
    QVERIFY(chooseDate(day, month, year));

    // The button, pressed from the keyboard, and the File menu entry behave the same.
    for (const bool viaMenu : {false, true}) {
        m_services->messages.clear();
        auto *years = control<QComboBox>(window, "cboYear");
        QVERIFY(years);
        // Focus starts on the year list in each round. The keyboard path then reaches cmdNext with
        // one Tab, and the menu path expects focus back on the year list.
        years->setFocus();
        QString focusBefore = years->objectName();
        if (viaMenu) {
            QVERIFY(trigger(window, "mnuNext"));
        } else {
            QTest::keyClick(years, Qt::Key_Tab);
            focusBefore = nameOf(window->focusWidget());
            QCOMPARE(focusBefore, QStringLiteral("cmdNext"));
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        }
        // Each attempt must give exactly one message, an informational OK box with a parent
        // window, while the main window stays up and no result window opens.
        QCOMPARE(m_services->messageTexts(), QStringList{message});
        QCOMPARE(m_services->messages.front().icon, MessageIcon::Information);
        QCOMPARE(m_services->messages.front().buttons, MessageButtons::Ok);
        QVERIFY(m_services->messages.front().hadParent);
        QVERIFY(window->isVisible());
        QVERIFY(!m_program->resultWindow());
        // Rows with a focus target send focus to the empty name box; date refusals leave it where
        // it was before the attempt.
        QCOMPARE(nameOf(window->focusWidget()), focusTo.isEmpty() ? focusBefore : focusTo);
    }
}

void TestWindows::nextShowsTheReadingAndBackKeepsTheInput()
{
    QVERIFY(fillNames());
    QVERIFY(fill("txtMiddleName", QStringLiteral("MAE")));
    QVERIFY(chooseDate(29, 11, 1999));
    QVERIFY(pressNext());

    ResultWindow *result = m_program->resultWindow();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    QVERIFY(!mainWindow()->isVisible());
    // The result window has its own title, not the main window's.
    QCOMPARE(result->windowTitle(), QStringLiteral("DudaZizi Zadura"));
    auto *display = control<QPlainTextEdit>(result, "txtDisplay");
    auto *back = control<QPushButton>(result, "cmdback");
    auto *print = present<QPushButton>(result, "cmdprint");
    QVERIFY(display && back && print);
    const auto pieces = LifePath::resultPieces(5);
    const QString expected = pieces[0] + pieces[1] + pieces[2] + pieces[3];
    // The display holds the four pieces for 5, joined with no separator added.
    QCOMPARE(display->toPlainText(), expected);
    QVERIFY(display->isReadOnly());
    QCOMPARE(display->textCursor().position(), 0);
    QVERIFY(!display->textCursor().hasSelection());
    QCOMPARE(result->focusWidget(), back);
    QVERIFY(m_services->clipboardClears >= 4); // once per appended piece

    // Back removes the result window rather than only hiding it, and shows the main window again
    // with every field as it was left.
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
    // Nothing asked the fake to end the program.
    QVERIFY(m_services->endedWith.isEmpty());

    // A new Next shows only the new reading.
    QVERIFY(chooseDate(1, 1, 1908));
    QVERIFY(pressNext());
    auto *newDisplay = control<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay");
    QVERIFY(newDisplay);
    const QString text = newDisplay->toPlainText();
    // Exactly one heading shows that the display was refilled, not appended to. 1 January 1908
    // reads 11.
    QVERIFY(text.startsWith(QStringLiteral("Your Duda Zizi Zadura is: 11\n\n")));
    QCOMPARE(text.count(QStringLiteral("Your Duda Zizi Zadura is:")), 1);
}

void TestWindows::theReadingTakesTheMainWindowsPlace()
{
    const QPoint place(90, 70);
    mainWindow()->move(place);
    // Checked first, so a window manager that ignores the move fails here rather than in the
    // comparison below.
    QCOMPARE(mainWindow()->frameGeometry().topLeft(), place);
    QVERIFY(fillNames());
    QVERIFY(chooseDate(29, 11, 1999));
    QVERIFY(pressNext());
    ResultWindow *result = m_program->resultWindow();
    QVERIFY(result);
    // The result window's frame takes the main window's top-left corner, here 90, 70.
    QCOMPARE(result->frameGeometry().topLeft(), place);
}

void TestWindows::printHandsTheReadingOverAndKeepsTheWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("birthDate");
    QTest::newRow("en_US") << QStringLiteral("en_US") << QStringLiteral("Monday, November 29, 1999");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Montag, 29. November 1999");
}

void TestWindows::printHandsTheReadingOverAndKeepsTheWindow()
{
    QFETCH(QString, language);
    QFETCH(QString, birthDate);
    // Both the default locale and the program's language change, because the birth-date line of
    // the printout follows the locale. The locale is set back to C at the end.
    QLocale::setDefault(QLocale(language));
    QVERIFY(restartIn(language.left(2)));
    // Spaces around the first name must not reach the printed heading, which reads ANN MAE LEE.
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
    // The accessible name is the button text without the ampersand that marks its mnemonic.
    QCOMPARE(button->text(QAccessible::Name), print->text().remove(QLatin1Char('&')));

    // Alt+P, cancelled: what goes to the printer is what the window shows,
    // headed by whose reading it is.
    const QString shown = display->toPlainText();
    const QStringList paragraphs = shown.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    // Three paragraphs separated by blank lines. The printout, split at single line breaks, must
    // be the four heading lines followed by exactly these paragraphs, so no blank line reaches the
    // printer.
    QCOMPARE(paragraphs.size(), 3);
    m_services->printAnswer = PrintOutcome::Cancelled;
    result->activateWindow();
    // The window must be active for the mnemonic key to reach its button.
    QVERIFY(QTest::qWaitForWindowActive(result));
    // Alt and the underlined letter: P in English.
    const QKeySequence mnemonic = QKeySequence::mnemonic(print->text());
    // Only the English mnemonic is fixed; the German row uses whatever letter its translation
    // marks.
    if (language.startsWith(QLatin1String("en")))
        QCOMPARE(mnemonic, QKeySequence(Qt::AltModifier | Qt::Key_P));
    QTest::keySequence(result->focusWidget(), mnemonic);
    // Polled, so a request handled after further event processing still counts.
    QTRY_COMPARE(m_services->printRequests.size(), 1);
    const FakeServices::PrintRequest request = m_services->printRequests.constFirst();
    QCOMPARE(request.parent, result);
    QCOMPARE(request.title, QStringLiteral("KZ Duda Zizi Zadura"));
    QCOMPARE(request.text.split(QLatin1Char('\n')),
             QStringList(
                 {QStringLiteral("KZ Duda Zizi Zadura"), QStringLiteral("ANN MAE LEE"), birthDate, QStringLiteral("5")})
                 + paragraphs);
    // A cancelled print leaves the same result window shown, its text unchanged and no message
    // raised.
    QCOMPARE(m_program->resultWindow(), result);
    QVERIFY(result->isVisible() && !mainWindow()->isVisible());
    QCOMPARE(display->toPlainText(), shown);
    QVERIFY(m_services->messages.isEmpty());

    // Printed: the window stays as it was. A printer that fails says so.
    m_services->printAnswer = PrintOutcome::Printed;
    QTest::mouseClick(print, Qt::LeftButton);
    // A successful print adds a second request and still no message.
    QCOMPARE(m_services->printRequests.size(), 2);
    QVERIFY(m_services->messages.isEmpty());
    m_services->printAnswer = PrintOutcome::Failed;
    QTest::mouseClick(print, Qt::LeftButton);
    // Only the failed print shows a message, parented to a window; neither outcome closes the
    // reading or changes its text.
    QCOMPARE(m_services->messages.size(), 1);
    QVERIFY(m_services->messages.front().hadParent);
    QCOMPARE(m_program->resultWindow(), result);
    QVERIFY(result->isVisible());
    QCOMPARE(display->toPlainText(), shown);
    QVERIFY(m_services->endedWith.isEmpty());
    QLocale::setDefault(QLocale::c());
}

void TestWindows::mouseOverTheReadingEmptiesTheClipboard()
{
    QVERIFY(fillNames());
    QVERIFY(pressNext());
    auto *display = control<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay");
    QVERIFY(display);
    QWidget *viewport = display->viewport();

    int before = m_services->clipboardClears;
    QTest::mouseMove(viewport, QPoint(20, 20));
    QTest::mouseMove(viewport, QPoint(30, 25));
    // Motion over the viewport clears the clipboard at least once.
    QVERIFY(m_services->clipboardClears > before);
    before = m_services->clipboardClears;
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(30, 25));
    // A press clears it exactly once. The release then raises the count by at least one more.
    QCOMPARE(m_services->clipboardClears, before + 1);
    QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(30, 25));
    QVERIFY(m_services->clipboardClears >= before + 2);
}

void TestWindows::typedLettersBecomeCapitalsPastedTextDoesNot()
{
    for (const char *name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
        auto *box = control<QLineEdit>(mainWindow(), name);
        QVERIFY(box);
        box->setFocus();
        // Lower-case letters are raised as they are typed. Hyphen, apostrophe, space and digits
        // pass unchanged, and Backspace removes one character as usual.
        QTest::keyClicks(box, QStringLiteral("ann-marie o'neil 2z"));
        QCOMPARE(box->text(), QStringLiteral("ANN-MARIE O'NEIL 2Z"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("ANN-MARIE O'NEIL 2"));

        box->clear();
        // paste does not go through key presses, so the text keeps its lower case and accent as
        // pasted.
        paste(box, QStringLiteral("pasted é"));
        QCOMPARE(box->text(), QStringLiteral("pasted é"));
    }
}

// How a person's keyboard hands a name box its text.
enum class Typing {
    Keys,        // one key press per character
    DeadKey,     // an accent key first, then the key it falls on (Windows)
    AltGr,       // the key with AltGr, which Windows reports as Ctrl+Alt
    InputMethod, // IBus, fcitx and X11's dead keys: composed, then committed
};
// Registered so that Typing can be a test data column.
Q_DECLARE_METATYPE(Typing)

void TestWindows::everyLetterBecomesItsCapitalHoweverTyped_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Every name is tried every way: four ways by nine names give 36 rows.
    const std::pair<const char *, Typing> ways[] = {{"keys", Typing::Keys},
                                                    {"dead key", Typing::DeadKey},
                                                    {"AltGr", Typing::AltGr},
                                                    {"input method", Typing::InputMethod}};
    // ß has no one-letter capital and stays; scripts without capitals pass as
    // typed; the last is a letter beyond the 16-bit range (Deseret), which
    // comes as one text of two code units.
    const std::pair<const char *, const char *> names[] = {{"jürgen straße", "JÜRGEN STRAßE"},
                                                           {"maría núñez", "MARÍA NÚÑEZ"},
                                                           {"joão gonçalves", "JOÃO GONÇALVES"},
                                                           {"françois lœw", "FRANÇOIS LŒW"},
                                                           {"łucja wąs", "ŁUCJA WĄS"},
                                                           {"иван", "ИВАН"},
                                                           {"nguyễn thị", "NGUYỄN THỊ"},
                                                           {"देवी", "देवी"},
                                                           {"\xf0\x90\x90\xa8", "\xf0\x90\x90\x80"}};
    for (const auto &[way, typing] : ways) {
        for (const auto &[typed, shown] : names)
            QTest::addRow("%s: %s", way, typed) << typing << QString::fromUtf8(typed) << QString::fromUtf8(shown);
    }
}

void TestWindows::everyLetterBecomesItsCapitalHoweverTyped()
{
    QFETCH(Typing, typing);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    for (const char *name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
        auto *box = control<QLineEdit>(mainWindow(), name);
        QVERIFY(box);
        box->setFocus();
        // The text is sent first as composing text, then committed. The box must end with the
        // capitalised form, not the composed text and the commit both.
        if (typing == Typing::InputMethod) {
            QInputMethodEvent composing(typed, {});
            QApplication::sendEvent(box, &composing);
            QInputMethodEvent committed;
            committed.setCommitString(typed);
            QApplication::sendEvent(box, &committed);
        } else {
            // Sent one code point at a time, so a letter beyond 16 bits arrives as one key event
            // whose text holds both of its code units.
            for (const char32_t character : typed.toUcs4()) {
                const QString text = QString::fromUcs4(&character, 1);
                const bool beyondAscii = character > 0x7f;
                // Only non-ASCII characters get the dead acute first or the Ctrl+Alt modifiers.
                // The key code is always Qt::Key_unknown, so the box can only go by the event's
                // text.
                if (typing == Typing::DeadKey && beyondAscii)
                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
                const Qt::KeyboardModifiers altGr = Qt::ControlModifier | Qt::AltModifier;
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text,
                                    typing == Typing::AltGr && beyondAscii ? altGr : Qt::NoModifier);
            }
        }
        QCOMPARE(box->text(), shown);
    }
}

void TestWindows::aboutWindowIsModalAndKeepsItsContent_data()
{
    QTest::addColumn<int>("closeKey"); // 0: the OK button
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("OK") << 0;
}

void TestWindows::aboutWindowIsModalAndKeepsItsContent()
{
    QFETCH(int, closeKey);
    // The dialog is opened twice. Each round's label texts are gathered and sorted, and then both
    // rounds are compared, so the second opening must show exactly what the first did.
    QStringList shownTexts[2];
    bool wasModal[2] = {false, false};
    for (int round = 0; round < 2; ++round) {
        // Queued before trigger and run while the modal dialog is open. round is copied because
        // the lambda belongs to a single round.
        QTimer::singleShot(0, this, [&, round] {
            auto *about = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
            if (!about)
                return;
            // Whatever happens below, the window does not outlive the test.
            QTimer::singleShot(5000, about, &QDialog::reject);
            wasModal[round] = about->isModal() && about->isVisible();
            for (QLabel *label : about->findChildren<QLabel *>())
                shownTexts[round].append(label->objectName() + QLatin1Char('=') + label->text());
            shownTexts[round].sort();
            for (const char *name : {"lblHomePage", "lblCoBrand"}) {
                auto *link = control<LinkLabel>(about, name);
                QVERIFY(link);
                // Clicking both links opens two pages per round, in the order checked below.
                QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, 4));
            }
            // Closing is tried only while this dialog is still the visible, active modal one.
            if (!about->isVisible() || QApplication::activeModalWidget() != about)
                return;
            if (closeKey)
                QTest::keyClick(about, Qt::Key(closeKey));
            else
                QVERIFY(click(about, "cmdOK"));
        });
        QVERIFY(trigger(mainWindow(), "mnuAbout"));
        // trigger has returned and no modal dialog remains, so the chosen key or button really
        // closed the dialog.
        QVERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(wasModal[0] && wasModal[1]);
    QCOMPARE(shownTexts[1], shownTexts[0]);
    QVERIFY(shownTexts[0].contains(QStringLiteral("lblCoBrand= Click here for more details.")));
    const QUrl home(QStringLiteral("https://www.kzsoftworks.example"));
    const QUrl fullBrand(QStringLiteral("https://help.kzsoftworks.example/fully-branded.html"));
    // Two rounds of two links give the home page and the branding page twice each, in click order.
    QCOMPARE(m_services->openedUrls, (QList<QUrl>{home, fullBrand, home, fullBrand}));
    QVERIFY(mainWindow()->isVisible());
}

void TestWindows::fixedWindowsOfferNoMaximising_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"main", "result", "about", "farewell"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestWindows::fixedWindowsOfferNoMaximising()
{
    QFETCH(QString, window);
    if (window == QLatin1String("main")) {
        checkOffersNoMaximising(mainWindow());
    } else if (window == QLatin1String("result")) {
        QVERIFY(fillNames());
        QVERIFY(pressNext());
        checkOffersNoMaximising(m_program->resultWindow());
    } else if (window == QLatin1String("farewell")) {
        checkOffersNoMaximising(farewell());
    } else {
        // The About dialog is modal, so it is checked from a queued timer while open and rejected
        // afterwards. checked shows that the timer really found the dialog.
        bool checked = false;
        QTimer::singleShot(0, this, [&checked] {
            auto *about = qobject_cast<AboutDialog *>(QApplication::activeModalWidget());
            if (!about)
                return;
            // Whatever happens below, the window does not outlive the test.
            QTimer::singleShot(5000, about, &QDialog::reject);
            checkOffersNoMaximising(about);
            checked = true;
            about->reject();
        });
        QVERIFY(trigger(mainWindow(), "mnuAbout"));
        QVERIFY(checked);
    }
}

// A window of fixed size: no maximise or full-screen button asked of the
// title bar, and a maximising asked all the same (as Qt's own Wayland title
// bar does) turned back, the window as it was.
void TestWindows::checkOffersNoMaximising(QWidget *window)
{
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // Equal minimum and maximum sizes are what keep the window at a fixed size.
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    // On failure the flags are printed in hexadecimal, to show which hint was set.
    QVERIFY2(!(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint)),
             qPrintable(QString::number(flags, 16)));
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    const QRect before = window->geometry();
    // A maximise is requested anyway. The window must undo it, polled because the state changes
    // through events, and return to its old geometry while staying visible.
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    QTRY_VERIFY(!window->isMaximized());
    QCOMPARE(window->geometry(), before);
    QVERIFY(window->isVisible());
}

// What screen readers are told differently from Qt is told of the
// program's windows alone: the result window is a window, the main window's
// client leaves out its hidden Exit, and a plain widget of Qt's own message
// box keeps Qt's interface, children and all.
void TestWindows::accessibilityReachesTheProgramsOwnWindowsOnly()
{
    auto *client = present<QWidget>(mainWindow(), "client");
    auto *exitButton = present<QPushButton>(mainWindow(), "cmdExit");
    QVERIFY(client && exitButton);
    QAccessibleInterface *clientFace = QAccessible::queryAccessibleInterface(client);
    QVERIFY(clientFace);
    // -1: the hidden Exit button is not among the client's accessible children.
    QCOMPARE(clientFace->indexOfChild(QAccessible::queryAccessibleInterface(exitButton)), -1);
    QVERIFY(fillNames() && chooseDate(29, 11, 1999) && pressNext());
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(m_program->resultWindow());
    QVERIFY(result);
    // The result window reports the Window role to screen readers.
    QCOMPARE(result->role(), QAccessible::Window);

    QMessageBox box;
    auto *plain = new QWidget(&box);
    Accessibility::leaveOut(new QPushButton(plain));
    QAccessibleInterface *plainFace = QAccessible::queryAccessibleInterface(plain);
    QVERIFY(plainFace);
    // One child: the button passed to leaveOut still counts, because the message box is not one of
    // the program's own windows.
    QCOMPARE(plainFace->childCount(), 1);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
