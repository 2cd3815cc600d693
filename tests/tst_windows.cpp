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
    void linksOpenTheirPagesOnce_data();
    void linksOpenTheirPagesOnce();
    void doubleClickOnALinkOpensItsPageOnce();
    void secondCopyIsRefused();
    void aSecondStartBringsTheShownWindowForward();
    void drawDecidesWhichOfferIsOnTop_data();
    void drawDecidesWhichOfferIsOnTop();
    void aboutWindowIsModalAndKeepsItsContent_data();
    void aboutWindowIsModalAndKeepsItsContent();
    void accessibilityReachesTheProgramsOwnWindowsOnly();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();
    void everyLanguageReadsTheSameDates();
    void dateListsReadAsTheLanguageWritesDates_data();
    void dateListsReadAsTheLanguageWritesDates();
    void linkLabelsAreLinksReachableByKeyboard();
    void underlinesLeaveMarksBelowTheLettersVisible_data();
    void underlinesLeaveMarksBelowTheLettersVisible();
    void frameCaptionsAreNotCutOff_data();
    void frameCaptionsAreNotCutOff();

private:
    std::array<QComboBox *, 3> dateLists() const;
    static QWidget *offerOnTop(QWidget *window);
    static void verifyCaptionsFit(QWidget *window);
};

// The main window's day, month and year lists, each null where it is missing.
std::array<QComboBox *, 3> TestWindows::dateLists() const
{
    return {control<QComboBox>(mainWindow(), "cboDate"), control<QComboBox>(mainWindow(), "cboMonth"),
            control<QComboBox>(mainWindow(), "cboYear")};
}

void TestWindows::mainWindowStartsAsDesigned()
{
    MainWindow *window = mainWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("KZ Life Path  Number v1.40"));
    const auto [days, months, years] = dateLists();
    auto *firstName = control<QLineEdit>(window, "txtFirstName");
    QVERIFY(days && months && years && firstName);
    QCOMPARE(days->count(), 31);
    QCOMPARE(months->count(), 12);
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
    QVERIFY(fill("txtFirstName", first));
    QVERIFY(fill("txtLastName", last));
    QVERIFY(chooseDate(day, month, year));

    // The button, pressed from the keyboard, and the File menu entry behave the same.
    for (const bool viaMenu : {false, true}) {
        m_services->messages.clear();
        auto *years = control<QComboBox>(window, "cboYear");
        QVERIFY(years);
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
        QCOMPARE(m_services->messageTexts(), QStringList{message});
        QCOMPARE(m_services->messages.front().icon, MessageIcon::Information);
        QCOMPARE(m_services->messages.front().buttons, MessageButtons::Ok);
        QVERIFY(m_services->messages.front().hadParent);
        QVERIFY(window->isVisible());
        QVERIFY(!m_program->resultWindow());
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
    QCOMPARE(result->windowTitle(), QStringLiteral("DudaZizi Zadura"));
    auto *display = control<QPlainTextEdit>(result, "txtDisplay");
    auto *back = control<QPushButton>(result, "cmdback");
    auto *print = present<QPushButton>(result, "cmdprint");
    QVERIFY(display && back && print);
    const auto pieces = LifePath::resultPieces(5);
    const QString expected = pieces[0] + pieces[1] + pieces[2] + pieces[3];
    QCOMPARE(display->toPlainText(), expected);
    QVERIFY(display->isReadOnly());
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
    QVERIFY(m_services->endedWith.isEmpty());

    // A new Next shows only the new reading.
    QVERIFY(chooseDate(1, 1, 1908));
    QVERIFY(pressNext());
    auto *newDisplay = control<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay");
    QVERIFY(newDisplay);
    const QString text = newDisplay->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Your Duda Zizi Zadura is: 11\n\n")));
    QCOMPARE(text.count(QStringLiteral("Your Duda Zizi Zadura is:")), 1);
}

void TestWindows::theReadingTakesTheMainWindowsPlace()
{
    const QPoint place(90, 70);
    mainWindow()->move(place);
    QCOMPARE(mainWindow()->frameGeometry().topLeft(), place);
    QVERIFY(fillNames());
    QVERIFY(chooseDate(29, 11, 1999));
    QVERIFY(pressNext());
    ResultWindow *result = m_program->resultWindow();
    QVERIFY(result);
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
    QLocale::setDefault(QLocale(language));
    QVERIFY(restartIn(language.left(2)));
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
    QCOMPARE(button->text(QAccessible::Name), print->text().remove(QLatin1Char('&')));

    // Alt+P, cancelled: what goes to the printer is what the window shows,
    // headed by whose reading it is.
    const QString shown = display->toPlainText();
    const QStringList paragraphs = shown.split(QStringLiteral("\n\n"), Qt::SkipEmptyParts);
    QCOMPARE(paragraphs.size(), 3);
    m_services->printAnswer = PrintOutcome::Cancelled;
    result->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(result));
    // Alt and the underlined letter: P in English.
    const QKeySequence mnemonic = QKeySequence::mnemonic(print->text());
    if (language.startsWith(QLatin1String("en")))
        QCOMPARE(mnemonic, QKeySequence(Qt::AltModifier | Qt::Key_P));
    QTest::keySequence(result->focusWidget(), mnemonic);
    QTRY_COMPARE(m_services->printRequests.size(), 1);
    const FakeServices::PrintRequest request = m_services->printRequests.constFirst();
    QCOMPARE(request.parent, result);
    QCOMPARE(request.title, QStringLiteral("KZ Duda Zizi Zadura"));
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
    QCOMPARE(m_services->printRequests.size(), 2);
    QVERIFY(m_services->messages.isEmpty());
    m_services->printAnswer = PrintOutcome::Failed;
    QTest::mouseClick(print, Qt::LeftButton);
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
    QVERIFY(m_services->clipboardClears > before);
    before = m_services->clipboardClears;
    QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(30, 25));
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
        QTest::keyClicks(box, QStringLiteral("ann-marie o'neil 2z"));
        QCOMPARE(box->text(), QStringLiteral("ANN-MARIE O'NEIL 2Z"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("ANN-MARIE O'NEIL 2"));

        box->clear();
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
Q_DECLARE_METATYPE(Typing)

void TestWindows::everyLetterBecomesItsCapitalHoweverTyped_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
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
        if (typing == Typing::InputMethod) {
            QInputMethodEvent composing(typed, {});
            QApplication::sendEvent(box, &composing);
            QInputMethodEvent committed;
            committed.setCommitString(typed);
            QApplication::sendEvent(box, &committed);
        } else {
            for (const char32_t character : typed.toUcs4()) {
                const QString text = QString::fromUcs4(&character, 1);
                const bool beyondAscii = character > 0x7f;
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

void TestWindows::linksOpenTheirPagesOnce_data()
{
    QTest::addColumn<bool>("inResultWindow");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");

    const QString web = QStringLiteral("https://www.kzsoftworks.example");
    const QString help = QStringLiteral("https://help.kzsoftworks.example");
    const QString folder = web + QStringLiteral("/kz-free-life-path-number/");
    QTest::newRow("main Label61") << false << "Label61" << web;
    QTest::newRow("main mnuVisit") << false << "mnuVisit" << web;
    QTest::newRow("main mnuOnline") << false << "mnuOnline" << folder + "kz-free-life-path-number-help.html";
    QTest::newRow("main mnuUpdate") << false << "mnuUpdate" << folder + "download-kz-free-life-path-number.html";
    QTest::newRow("main mnuDonate") << false << "mnuDonate" << help + "/donate.html";
    QTest::newRow("result Label61") << true << "Label61" << web;
    QTest::newRow("result offer") << true << "fraFullBrand" << help + "/fully-branded.html";
}

void TestWindows::linksOpenTheirPagesOnce()
{
    QFETCH(bool, inResultWindow);
    QFETCH(QString, name);
    QFETCH(QString, address);

    QWidget *window = mainWindow();
    if (inResultWindow) {
        QVERIFY(fillNames());
        QVERIFY(pressNext());
        window = m_program->resultWindow();
        QVERIFY(window);
    }
    if (name == QLatin1String("fraFullBrand")) {
        QWidget *offer = offerOnTop(window);
        QVERIFY(offer);
        QTest::mouseClick(offer, Qt::LeftButton, {}, QPoint(5, 5));
    } else if (auto *label = window->findChild<LinkLabel *>(name)) {
        QVERIFY(label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        QVERIFY(trigger(window, qPrintable(name)));
    }
    QCOMPARE(m_services->openedUrls.size(), 1);
    QCOMPARE(m_services->openedUrls.front().toString(QUrl::FullyEncoded), address);
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(window->isVisible(), true);
}

void TestWindows::doubleClickOnALinkOpensItsPageOnce()
{
    // Press, release, double-click, release, as the window system delivers a
    // double-click: one click, one page.
    auto *link = control<LinkLabel>(mainWindow(), "Label61");
    QVERIFY(link);
    const QPointF at(5, 5);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, link->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(link, &event);
    }
    QCOMPARE(m_services->openedUrls, QList<QUrl>{WebPages::address(WebPages::Page::Home)});
}

void TestWindows::secondCopyIsRefused()
{
    FakeServices services;
    services.lockAnswer = InstanceLock::HeldElsewhere;
    Program second(services);
    second.start();
    QCOMPARE(services.messageTexts(), QStringList{QStringLiteral("Application is already running")});
    QCOMPARE(services.runningCopyCalls, 1);
    QVERIFY(!services.secondStart);
    QCOMPARE(services.messages.front().icon, MessageIcon::Information);
    QCOMPARE(services.endedWith, QList<int>{0});
    QVERIFY(!second.mainWindow());
    QCOMPARE(services.seedCount, 0);

    FakeServices unlockable;
    unlockable.lockAnswer = InstanceLock::Unavailable;
    Program third(unlockable);
    third.start();
    QVERIFY(third.mainWindow());
    QVERIFY(unlockable.messages.isEmpty());
}

// Minimised or behind another window, the one window shown comes back,
// in front and active; the hidden ones stay hidden.
void TestWindows::aSecondStartBringsTheShownWindowForward()
{
    QVERIFY(m_services->secondStart);
    QVERIFY(fillNames());
    QVERIFY(chooseDate(29, 11, 1999));
    for (const bool reading : {false, true}) {
        if (reading)
            QVERIFY(pressNext());
        QWidget *shown = reading ? static_cast<QWidget *>(m_program->resultWindow()) : mainWindow();
        QVERIFY(shown);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        shown->showMinimized();
        QTRY_VERIFY(shown->isMinimized());
        m_services->secondStart();
        QVERIFY(!shown->isMinimized());
        QVERIFY(shown->isVisible());
        QTRY_VERIFY(shown->isActiveWindow());
        QCOMPARE(mainWindow()->isVisible(), !reading);
        QVERIFY(!m_program->farewellWindow());
    }
}

// The offer label on top in a window, the one a click on the offer reaches.
QWidget *TestWindows::offerOnTop(QWidget *window)
{
    auto *frame = present<QWidget>(window, "fraFullBrand");
    auto *label = present<QWidget>(frame, "lblFullBrand");
    return label ? frame->childAt(label->geometry().center()) : nullptr;
}

void TestWindows::drawDecidesWhichOfferIsOnTop_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("onTop");
    QTest::addColumn<QString>("page");
    QTest::newRow("1") << 0.0 << "lblCobrand"
                       << "https://help.kzsoftworks.example/co-brand.html";
    QTest::newRow("2") << 0.2 << "lblFullBrand"
                       << "https://help.kzsoftworks.example/fully-branded.html";
    QTest::newRow("3") << 0.34 << "lblCobrand"
                       << "https://help.kzsoftworks.example/co-brand.html";
    QTest::newRow("4") << 0.5 << "lblFullBrand"
                       << "https://help.kzsoftworks.example/fully-branded.html";
    QTest::newRow("5") << 0.8 << "lblCobrand"
                       << "https://help.kzsoftworks.example/co-brand.html";
    QTest::newRow("6") << 0.9999 << "lblFullBrand"
                       << "https://help.kzsoftworks.example/fully-branded.html";
}

void TestWindows::drawDecidesWhichOfferIsOnTop()
{
    QFETCH(double, draw);
    QFETCH(QString, onTop);
    QFETCH(QString, page);

    FakeServices services;
    services.nextRandoms = {draw};
    Program program(services);
    program.start();
    QCOMPARE(services.seedCount, 1);
    QWidget *main = program.mainWindow();
    QWidget *offer = offerOnTop(main);
    QCOMPARE(nameOf(offer), onTop);

    // The label on top is the one that takes the click.
    QTest::mouseClick(offer, Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(services.openedUrls, QList<QUrl>{QUrl(page)});

    // The result window keeps its designed order; the choice outlives it.
    auto *firstName = control<QLineEdit>(main, "txtFirstName");
    auto *lastName = control<QLineEdit>(main, "txtLastName");
    auto *next = control<QPushButton>(main, "cmdNext");
    QVERIFY(firstName && lastName && next);
    firstName->setText(QStringLiteral("A"));
    lastName->setText(QStringLiteral("B"));
    next->click();
    QCOMPARE(nameOf(offerOnTop(program.resultWindow())), QStringLiteral("lblFullBrand"));
    auto *back = control<QPushButton>(program.resultWindow(), "cmdback");
    QVERIFY(back);
    back->click();
    QCOMPARE(nameOf(offerOnTop(program.mainWindow())), onTop);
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
    QStringList shownTexts[2];
    bool wasModal[2] = {false, false};
    for (int round = 0; round < 2; ++round) {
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
                QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, 4));
            }
            if (!about->isVisible() || QApplication::activeModalWidget() != about)
                return;
            if (closeKey)
                QTest::keyClick(about, Qt::Key(closeKey));
            else
                QVERIFY(click(about, "cmdOK"));
        });
        QVERIFY(trigger(mainWindow(), "mnuAbout"));
        QVERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(wasModal[0] && wasModal[1]);
    QCOMPARE(shownTexts[1], shownTexts[0]);
    QVERIFY(shownTexts[0].contains(QStringLiteral("lblCoBrand= Click here for more details.")));
    const QUrl home(QStringLiteral("https://www.kzsoftworks.example"));
    const QUrl fullBrand(QStringLiteral("https://help.kzsoftworks.example/fully-branded.html"));
    QCOMPARE(m_services->openedUrls, (QList<QUrl>{home, fullBrand, home, fullBrand}));
    QVERIFY(mainWindow()->isVisible());
}

void TestWindows::verifyCaptionsFit(QWidget *window)
{
    // A window too large for its screen shows its designed content scrolled.
    if (const auto *area = window->findChild<QScrollArea *>(QStringLiteral("screenFit")))
        window = area->widget();
    const QRect windowArea = window->rect();
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // What can be seen of the label inside its frame and window.
        QRect shown = label->rect();
        for (QWidget *w = label; w != window; w = w->parentWidget())
            shown = shown.intersected(w->parentWidget()->rect().translated(-w->mapTo(w->parentWidget(), QPoint())));
        const int needHeight = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(needHeight <= shown.height() + 2,
                 qPrintable(QStringLiteral("%1: needs %2 px, shows %3")
                                .arg(label->objectName())
                                .arg(needHeight)
                                .arg(shown.height())));
        if (!label->wordWrap())
            QVERIFY2(label->sizeHint().width() <= shown.width(), qPrintable(label->objectName()));
        QVERIFY(windowArea.contains(QRect(label->mapTo(window, shown.topLeft()), shown.size())));
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window)
            || !windowArea.intersects(QRect(button->mapTo(window, QPoint()), button->size())))
            continue;
        const QString text = button->text().remove(QLatin1Char('&'));
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) + 6 <= button->width(),
                 qPrintable(button->objectName()));
    }
    for (FrameBox *frame : window->findChildren<FrameBox *>())
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width(),
                 qPrintable(frame->objectName()));
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                          list);
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
                     qPrintable(list->objectName() + QLatin1Char(' ') + list->itemText(i)));
    }
}

void TestWindows::everyCaptionFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString &language : Translations::available())
        QTest::newRow(qPrintable(language)) << language;
}

void TestWindows::everyCaptionFitsItsControl()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    verifyCaptionsFit(mainWindow()); // co-brand offer on top
    mainWindow()->setCoBrandOfferOnTop(false);
    verifyCaptionsFit(mainWindow());
    QVERIFY(fillNames());
    QVERIFY(pressNext());
    QVERIFY(m_program->resultWindow());
    verifyCaptionsFit(m_program->resultWindow());
    AboutDialog about(*m_services);
    about.show();
    verifyCaptionsFit(&about);
    FarewellWindow *bye = farewell();
    QVERIFY(bye);
    verifyCaptionsFit(bye);
    // The farewell window shows one of four support texts, drawn at random.
    for (const double draw : {0.25, 0.5, 0.75}) {
        m_services->nextRandoms = {draw};
        FarewellWindow other(*m_services);
        other.show();
        verifyCaptionsFit(&other);
    }
}

void TestWindows::mnemonicsDoNotClash_data()
{
    everyCaptionFitsItsControl_data();
}

void TestWindows::mnemonicsDoNotClash()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    const auto letter = [](const QString &text) {
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^& ]")));
        return at < 0 ? QChar() : text.at(at + 1).toLower();
    };
    const auto verifyDistinct = [&letter](const QString &where, const QStringList &texts) {
        QSet<QChar> seen;
        for (const QString &text : texts) {
            const QChar key = letter(text);
            QVERIFY2(!key.isNull(), qPrintable(where + QLatin1String(": no key in ") + text));
            QVERIFY2(!seen.contains(key), qPrintable(where + QLatin1String(": ") + texts.join(QLatin1String(", "))));
            seen.insert(key);
        }
    };
    const auto menuTexts = [](const QWidget *menu) {
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text());
        return texts;
    };
    // The menu bar and the window's buttons answer Alt and a letter together.
    MainWindow *window = mainWindow();
    auto *next = present<QPushButton>(window, "cmdNext");
    auto *exit = present<QPushButton>(window, "cmdExit");
    auto *fileMenu = present<QMenu>(window, "nuFile");
    auto *helpMenu = present<QMenu>(window, "mnuHelp");
    QVERIFY(next && exit && fileMenu && helpMenu);
    verifyDistinct(QStringLiteral("main window"),
                   menuTexts(window->menuBar()) + QStringList{next->text(), exit->text()});
    verifyDistinct(QStringLiteral("File menu"), menuTexts(fileMenu));
    verifyDistinct(QStringLiteral("Help menu"), menuTexts(helpMenu));

    QVERIFY(fillNames());
    QVERIFY(pressNext());
    auto *print = present<QPushButton>(m_program->resultWindow(), "cmdprint");
    auto *back = present<QPushButton>(m_program->resultWindow(), "cmdback");
    QVERIFY(print && back);
    verifyDistinct(QStringLiteral("result window"), {print->text(), back->text()});

    FarewellWindow *bye = farewell();
    auto *close = present<QPushButton>(bye, "cmdClose");
    auto *submit = present<QPushButton>(bye, "cmdSubmit");
    QVERIFY(close && submit);
    verifyDistinct(QStringLiteral("farewell window"), {close->text(), submit->text()});
}

void TestWindows::everyLanguageReadsTheSameDates()
{
    // Every date the lists offer, by position, in every language: the same
    // number, or the same refusal with the focus in the same place.
    QStringList reference;
    for (const QString &language : QStringList{QStringLiteral("en")} + Translations::available()) {
        QVERIFY(restartIn(language));
        MainWindow *window = mainWindow();
        QVERIFY(fillNames());
        const auto [days, months, years] = dateLists();
        auto *next = control<QAction>(window, "mnuNext");
        QVERIFY(days && months && years && next);
        // Heard here instead of by the program, so no reading is shown.
        disconnect(window, &MainWindow::readingRequested, m_program.get(), nullptr);
        int number = 0;
        const auto connection = connect(window, &MainWindow::readingRequested, this, [&number](int n) { number = n; });
        QStringList outcomes;
        for (int year = 0; year < years->count(); ++year) {
            for (int month = 0; month < months->count(); ++month) {
                for (int day = 0; day < days->count(); ++day) {
                    years->setCurrentIndex(year);
                    months->setCurrentIndex(month);
                    days->setCurrentIndex(day);
                    number = 0;
                    const qsizetype messages = m_services->messages.size();
                    window->setFocus();
                    next->trigger();
                    const bool refused = m_services->messages.size() > messages;
                    outcomes.append(refused ? QStringLiteral("refused, focus on ") + nameOf(window->focusWidget())
                                            : QString::number(number));
                }
            }
        }
        disconnect(connection);
        if (reference.isEmpty())
            reference = outcomes;
        else
            QVERIFY2(outcomes == reference, qPrintable(language));
        QCOMPARE(outcomes.size(), 31 * 12 * 151);
        // 30 February every year, 31 February and four 31sts, 29 February
        // in the 114 years that are not leap years.
        QCOMPARE(outcomes.filter(QStringLiteral("refused")).size(), 151 * 6 + 114);
    }
}

void TestWindows::dateListsReadAsTheLanguageWritesDates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dayFirst");
    QTest::addColumn<QString>("january");
    // How each language's readers write a date and name the month on its
    // own. English keeps its designed order in every region.
    const QHash<QString, std::pair<bool, QString>> readers = {
        {"en", {false, "January"}}, {"en_GB", {false, "January"}}, {"de", {true, "Januar"}},  {"fr", {true, "janvier"}},
        {"es", {true, "enero"}},    {"pt_BR", {true, "janeiro"}},  {"it", {true, "gennaio"}}, {"ru", {true, "январь"}},
        {"vi", {true, "Tháng 1"}},  {"hi", {true, "जनवरी"}}};
    for (const QString &language : QStringList{"en", "en_GB"} + Translations::available()) {
        const auto reader = readers.value(language, {false, QString()});
        QTest::newRow(qPrintable(language)) << language << reader.first << reader.second;
    }
}

void TestWindows::dateListsReadAsTheLanguageWritesDates()
{
    QFETCH(QString, language);
    QFETCH(bool, dayFirst);
    QFETCH(QString, january);
    if (january.isEmpty())
        QFAIL("say above how this language's readers write dates");
    QVERIFY(restartIn(language));
    MainWindow *window = mainWindow();
    const auto [days, months, years] = dateLists();
    auto *lastName = control<QLineEdit>(window, "txtLastName");
    QVERIFY(days && months && years && lastName);
    QCOMPARE(months->itemText(0), january);
    QCOMPARE(months->count(), 12);

    const QStringList seen = dayFirst ? QStringList{"cboDate", "cboMonth", "cboYear"}
                                      : QStringList{"cboMonth", "cboDate", "cboYear"};
    std::array<QComboBox *, 3> lists{days, months, years};
    std::sort(lists.begin(), lists.end(),
              [](const QWidget *one, const QWidget *other) { return one->x() < other->x(); });
    QCOMPARE((QStringList{nameOf(lists[0]), nameOf(lists[1]), nameOf(lists[2])}), seen);

    QVERIFY(QTest::qWaitForWindowActive(window));
    lastName->setFocus();
    QStringList tabbed;
    for (int list = 0; list < 3; ++list) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        tabbed.append(nameOf(window->focusWidget()));
    }
    QCOMPARE(tabbed, seen);

    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(days->parentWidget());
    QVERIFY(frame);
    QStringList heard;
    for (int child = 0; child < frame->childCount(); ++child) {
        QObject *object = frame->child(child)->object();
        if (qobject_cast<QComboBox *>(object))
            heard.append(nameOf(object));
    }
    QCOMPARE(heard, seen);
}

void TestWindows::linkLabelsAreLinksReachableByKeyboard()
{
    MainWindow *window = mainWindow();
    auto *next = control<QPushButton>(window, "cmdNext");
    auto *forum = control<LinkLabel>(window, "Label61");
    QVERIFY(next && forum);
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), forum);
    QTest::keyClick(forum, Qt::Key_Space);
    QTest::keyClick(forum, Qt::Key_Tab);
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    QCOMPARE(m_services->openedUrls,
             (QList<QUrl>{WebPages::address(WebPages::Page::Home), WebPages::address(WebPages::Page::CoBrand)}));

    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(forum);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), forum->text());
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_services->openedUrls.size(), 3);
    // The covered offer is out of reach.
    auto *covered = control<LinkLabel>(window, "lblFullBrand");
    QVERIFY(covered);
    QVERIFY(!covered->isVisible());
}

void TestWindows::underlinesLeaveMarksBelowTheLettersVisible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marksBelow");
    QTest::newRow("Vietnamese tone dots") << QStringLiteral("b\u1EA1n l\u01B0\u1EE3t c\u1EADp") << true;
    QTest::newRow("Devanagari vowel signs")
        << QStringLiteral("\u091C\u0941\u0921\u093C\u0940 \u0915\u0943\u092A\u092F\u093E") << true;
    QTest::newRow("English") << QStringLiteral("Visit Runeforum, enjoy") << false;
}

void TestWindows::underlinesLeaveMarksBelowTheLettersVisible()
{
    QFETCH(QString, text);
    QFETCH(bool, marksBelow);
    const auto render = [&text](QLabel &&label, Look::FontStyles underline) {
        label.setText(text);
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setFont(Look::verdana(Look::PointSize::body, Look::FontStyle::Bold | underline));
        Look::setBackground(&label, Qt::white);
        Look::setTextColour(&label, Qt::black);
        label.resize(240, 40);
        return label.grab().toImage();
    };
    const QImage underlined = render(LinkLabel(QString()), Look::FontStyle::Underline);
    if (!marksBelow) {
        // As the font underlines it, the way QLabel draws it.
        QCOMPARE(underlined, render(QLabel(), Look::FontStyle::Underline));
        return;
    }
    // The underline is what the underlined text has beyond the plain text.
    const QImage plain = render(LinkLabel(QString()), Look::FontStyle::Plain);
    QCOMPARE(underlined.size(), plain.size());
    const QRgb background = plain.pixel(plain.width() - 1, plain.height() - 1);
    int inkBottom = -1;
    int underlineTop = INT_MAX;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != background)
                inkBottom = y;
            if (underlined.pixel(x, y) != plain.pixel(x, y))
                underlineTop = qMin(underlineTop, y);
        }
    }
    QVERIFY(inkBottom >= 0 && underlineTop < INT_MAX);
    QVERIFY2(
        underlineTop > inkBottom,
        qPrintable(
            QStringLiteral("the underline from row %1 covers ink down to row %2").arg(underlineTop).arg(inkBottom)));
}

void TestWindows::frameCaptionsAreNotCutOff_data()
{
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << QStringLiteral("Date Of Birth");
    // Devanagari comes from a fallback font whose marks reach higher.
    QTest::newRow("Hindi, date of birth") << QStringLiteral("\u091C\u0928\u094D\u092E \u0924\u093F\u0925\u093F");
    QTest::newRow("Hindi, refer a friend")
        << QStringLiteral("\u0915\u093F\u0938\u0940 \u092E\u093F\u0924\u094D\u0930 \u0915\u094B "
                          "\u092C\u0924\u093E\u090F\u0901");
}

void TestWindows::frameCaptionsAreNotCutOff()
{
    QFETCH(QString, caption);
    // Every pixel of the letters in the text's own colour, countable.
    QFont font = Look::verdana(Look::PointSize::body, Look::FontStyle::Bold);
    font.setStyleStrategy(QFont::NoAntialias);
    const auto letterPixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        return count;
    };
    FrameBox frame(caption);
    frame.setFont(font);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::Dark, Qt::darkGray);
    palette.setColor(QPalette::Light, Qt::lightGray);
    frame.setPalette(palette);
    frame.resize(320, 60);
    // Drawn where nothing cuts it off, at the frame's pixel ratio.
    QImage uncut(QSize(320, 80) * frame.devicePixelRatio(), QImage::Format_RGB32);
    uncut.setDevicePixelRatio(frame.devicePixelRatio());
    uncut.fill(Qt::white);
    QPainter painter(&uncut);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, 40), caption);
    painter.end();

    QCOMPARE(letterPixels(frame.grab().toImage()), letterPixels(uncut));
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
    QCOMPARE(clientFace->indexOfChild(QAccessible::queryAccessibleInterface(exitButton)), -1);
    QVERIFY(fillNames() && chooseDate(29, 11, 1999) && pressNext());
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(m_program->resultWindow());
    QVERIFY(result);
    QCOMPARE(result->role(), QAccessible::Window);

    QMessageBox box;
    auto *plain = new QWidget(&box);
    Accessibility::leaveOut(new QPushButton(plain));
    QAccessibleInterface *plainFace = QAccessible::queryAccessibleInterface(plain);
    QVERIFY(plainFace);
    QCOMPARE(plainFace->childCount(), 1);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
