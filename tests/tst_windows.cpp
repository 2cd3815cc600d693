#include "AboutDialog.h"
#include "Descriptions.h"
#include "FarewellWindow.h"
#include "FrameBox.h"
#include "LinkLabel.h"
#include "ProgramFixture.h"
#include "ResultWindow.h"
#include "WebPages.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QSet>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTimer>

#include <memory>

class TestWindows : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void mainWindowStartsAsDesigned();
    void invalidInputKeepsTheMainWindow_data();
    void invalidInputKeepsTheMainWindow();
    void nextShowsTheReadingAndBackKeepsTheInput();
    void mouseOverTheReadingEmptiesTheClipboard();
    void typedLettersBecomeCapitalsPastedTextDoesNot();
    void linksOpenTheirPagesOnce_data();
    void linksOpenTheirPagesOnce();
    void doubleClickOnALinkOpensItsPageOnce();
    void secondCopyIsRefused();
    void drawDecidesWhichOfferIsOnTop_data();
    void drawDecidesWhichOfferIsOnTop();
    void aboutWindowIsModalAndKeepsItsContent_data();
    void aboutWindowIsModalAndKeepsItsContent();
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();
    void everyLanguageReadsTheSameDates();
    void linkLabelsAreLinksReachableByKeyboard();

private:
    static QWidget *offerOnTop(QWidget *window);
    static void verifyCaptionsFit(QWidget *window);
};

void TestWindows::mainWindowStartsAsDesigned()
{
    MainWindow *window = mainWindow();
    QCOMPARE(window->windowTitle(), QStringLiteral("KZ Life Path  Number v1.40"));
    auto *days = control<QComboBox>(window, "cboDate");
    auto *months = control<QComboBox>(window, "cboMonth");
    auto *years = control<QComboBox>(window, "cboYear");
    QCOMPARE(days->count(), 31);
    QCOMPARE(months->count(), 12);
    QCOMPARE(years->count(), 151);
    QCOMPARE(days->itemText(30), QStringLiteral("31"));
    QCOMPARE(months->itemText(11), QStringLiteral("December"));
    QCOMPARE(years->itemText(150), QStringLiteral("2050"));
    QCOMPARE(days->currentText() + months->currentText() + years->currentText(), QStringLiteral("1January1900"));
    QVERIFY(!days->isEditable() && !months->isEditable() && !years->isEditable());
    QCOMPARE(window->focusWidget(), control<QLineEdit>(window, "txtFirstName"));

    // Exit lies below the client area and cannot be pressed.
    auto *exit = present<QPushButton>(window, "cmdExit");
    QVERIFY(!exit->isEnabled());
    QVERIFY(!exit->parentWidget()->rect().intersects(exit->geometry()));
    QVERIFY(!present<QAction>(window, "mkmoney")->isEnabled());
}

void TestWindows::invalidInputKeepsTheMainWindow_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("monthIndex");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focusTo");  // empty: the focus stays where it was

    QTest::newRow("no names") << "" << "" << 1 << 0 << 1900 << "Please Enter Your First Name" << "txtFirstName";
    QTest::newRow("no last name") << "ANN" << "" << 1 << 0 << 1900 << "Please Enter Your Last Name" << "txtLastName";
    QTest::newRow("29 February 1900") << "ANN" << "LEE" << 29 << 1 << 1900 << "Please Enter Correct Date Or Month!" << "";
    QTest::newRow("31 June") << "ANN" << "LEE" << 31 << 5 << 1990 << "Please Enter Correct Date Or Month !" << "";
}

void TestWindows::invalidInputKeepsTheMainWindow()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(int, day);
    QFETCH(int, monthIndex);
    QFETCH(int, year);
    QFETCH(QString, message);
    QFETCH(QString, focusTo);

    MainWindow *window = mainWindow();
    control<QLineEdit>(window, "txtFirstName")->setText(first);
    control<QLineEdit>(window, "txtLastName")->setText(last);
    chooseDate(day, monthIndex, year);

    // The button, pressed from the keyboard, and the File menu entry behave the same.
    for (const bool viaMenu : {false, true}) {
        m_services->messages.clear();
        auto *year = control<QComboBox>(window, "cboYear");
        year->setFocus();
        QString focusBefore = year->objectName();
        if (viaMenu) {
            control<QAction>(window, "mnuNext")->trigger();
        } else {
            QTest::keyClick(year, Qt::Key_Tab);
            focusBefore = window->focusWidget()->objectName();
            QCOMPARE(focusBefore, QStringLiteral("cmdNext"));
            QTest::keyClick(window->focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(m_services->messageTexts(), QStringList{message});
        QCOMPARE(m_services->messages.front().icon, MessageIcon::Information);
        QCOMPARE(m_services->messages.front().buttons, MessageButtons::Ok);
        QVERIFY(m_services->messages.front().hadParent);
        QVERIFY(window->isVisible());
        QVERIFY(!m_program->resultWindow());
        QCOMPARE(window->focusWidget()->objectName(), focusTo.isEmpty() ? focusBefore : focusTo);
    }
}

void TestWindows::nextShowsTheReadingAndBackKeepsTheInput()
{
    fillNames();
    control<QLineEdit>(mainWindow(), "txtMiddleName")->setText(QStringLiteral("MAE"));
    chooseDate(29, 10, 1999);
    pressNext();

    ResultWindow *result = m_program->resultWindow();
    QVERIFY(result);
    QVERIFY(result->isVisible());
    QVERIFY(!mainWindow()->isVisible());
    QCOMPARE(result->windowTitle(), QStringLiteral("DudaZizi Zadura"));
    auto *display = control<QPlainTextEdit>(result, "txtDisplay");
    const auto pieces = LifePath::resultPieces(5);
    const QString expected = pieces[0] + pieces[1] + pieces[2] + pieces[3];
    QCOMPARE(display->toPlainText(), expected);
    QVERIFY(display->isReadOnly());
    QCOMPARE(display->textCursor().position(), 0);
    QVERIFY(!display->textCursor().hasSelection());
    QCOMPARE(result->focusWidget(), control<QPushButton>(result, "cmdback"));
    QVERIFY(!present<QPushButton>(result, "cmdprint")->isEnabled());
    QVERIFY(m_services->clipboardClears >= 4);  // once per appended piece

    QTest::mouseClick(control<QPushButton>(result, "cmdback"), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!m_program->resultWindow());
    QVERIFY(mainWindow()->isVisible());
    QCOMPARE(control<QLineEdit>(mainWindow(), "txtFirstName")->text(), QStringLiteral("ANN"));
    QCOMPARE(control<QLineEdit>(mainWindow(), "txtMiddleName")->text(), QStringLiteral("MAE"));
    QCOMPARE(control<QComboBox>(mainWindow(), "cboDate")->currentText(), QStringLiteral("29"));
    QCOMPARE(control<QComboBox>(mainWindow(), "cboMonth")->currentText(), QStringLiteral("November"));
    QCOMPARE(control<QComboBox>(mainWindow(), "cboYear")->currentText(), QStringLiteral("1999"));
    QVERIFY(m_services->endedWith.isEmpty());

    // A new Next shows only the new reading.
    chooseDate(1, 0, 1908);
    pressNext();
    QVERIFY(m_program->resultWindow());
    const QString text = control<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay")->toPlainText();
    QVERIFY(text.startsWith(QStringLiteral("Your Duda Zizi Zadura is: 11\n\n")));
    QCOMPARE(text.count(QStringLiteral("Your Duda Zizi Zadura is:")), 1);
}

void TestWindows::mouseOverTheReadingEmptiesTheClipboard()
{
    fillNames();
    pressNext();
    QWidget *viewport = control<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay")->viewport();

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
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ann-marie o'neil 2z"));
        QCOMPARE(box->text(), QStringLiteral("ANN-MARIE O'NEIL 2Z"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("ANN-MARIE O'NEIL 2"));

        box->clear();
        QGuiApplication::clipboard()->setText(QStringLiteral("pasted é"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("pasted é"));
    }
}

void TestWindows::linksOpenTheirPagesOnce_data()
{
    QTest::addColumn<bool>("inResultWindow");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("address");

    const QString web = QStringLiteral("http://www.kzsoftworks.example");
    const QString help = QStringLiteral("http://help.kzsoftworks.example");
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
    QFETCH(QString, control);
    QFETCH(QString, address);

    QWidget *window = mainWindow();
    if (inResultWindow) {
        fillNames();
        pressNext();
        window = m_program->resultWindow();
    }
    if (control == QLatin1String("fraFullBrand")) {
        QTest::mouseClick(offerOnTop(window), Qt::LeftButton, {}, QPoint(5, 5));
    } else if (auto *label = window->findChild<LinkLabel *>(control)) {
        QVERIFY(label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
    } else {
        auto *action = window->findChild<QAction *>(control);
        QVERIFY(action && action->isEnabled());
        action->trigger();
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
    const QPointF at(5, 5);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease,
                                    QEvent::MouseButtonDblClick, QEvent::MouseButtonRelease}) {
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, link->mapToGlobal(at), Qt::LeftButton,
                          down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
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

QWidget *TestWindows::offerOnTop(QWidget *window)
{
    auto *frame = window->findChild<QWidget *>(QStringLiteral("fraFullBrand"));
    auto *label = frame->findChild<QWidget *>(QStringLiteral("lblFullBrand"));
    return frame->childAt(label->geometry().center());
}

void TestWindows::drawDecidesWhichOfferIsOnTop_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<QString>("onTop");
    QTest::addColumn<QString>("page");
    QTest::newRow("1") << 0.0 << "lblCobrand" << "http://help.kzsoftworks.example/co-brand.html";
    QTest::newRow("2") << 0.2 << "lblFullBrand" << "http://help.kzsoftworks.example/fully-branded.html";
    QTest::newRow("3") << 0.34 << "lblCobrand" << "http://help.kzsoftworks.example/co-brand.html";
    QTest::newRow("4") << 0.5 << "lblFullBrand" << "http://help.kzsoftworks.example/fully-branded.html";
    QTest::newRow("5") << 0.8 << "lblCobrand" << "http://help.kzsoftworks.example/co-brand.html";
    QTest::newRow("6") << 0.9999 << "lblFullBrand" << "http://help.kzsoftworks.example/fully-branded.html";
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
    QCOMPARE(offerOnTop(main)->objectName(), onTop);

    // The label on top is the one that takes the click.
    QTest::mouseClick(offerOnTop(main), Qt::LeftButton, {}, QPoint(10, 10));
    QCOMPARE(services.openedUrls, QList<QUrl>{QUrl(page)});

    // The result window keeps its designed order; the choice outlives it.
    main->findChild<QLineEdit *>(QStringLiteral("txtFirstName"))->setText(QStringLiteral("A"));
    main->findChild<QLineEdit *>(QStringLiteral("txtLastName"))->setText(QStringLiteral("B"));
    main->findChild<QPushButton *>(QStringLiteral("cmdNext"))->click();
    QCOMPARE(offerOnTop(program.resultWindow())->objectName(), QStringLiteral("lblFullBrand"));
    program.resultWindow()->findChild<QPushButton *>(QStringLiteral("cmdback"))->click();
    QCOMPARE(offerOnTop(program.mainWindow())->objectName(), onTop);
}

void TestWindows::aboutWindowIsModalAndKeepsItsContent_data()
{
    QTest::addColumn<int>("closeKey");  // 0: the OK button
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
            for (const char *link : {"lblHomePage", "lblCoBrand"})
                QTest::mouseClick(about->findChild<QWidget *>(QLatin1String(link)), Qt::LeftButton, {}, QPoint(4, 4));
            if (!about->isVisible() || QApplication::activeModalWidget() != about)
                return;
            if (closeKey)
                QTest::keyClick(about, Qt::Key(closeKey));
            else
                QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        });
        control<QAction>(mainWindow(), "mnuAbout")->trigger();
        QVERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(wasModal[0] && wasModal[1]);
    QCOMPARE(shownTexts[1], shownTexts[0]);
    QVERIFY(shownTexts[0].contains(QStringLiteral("lblCoBrand= Click here for more details.")));
    const QUrl home(QStringLiteral("http://www.kzsoftworks.example"));
    const QUrl fullBrand(QStringLiteral("http://help.kzsoftworks.example/fully-branded.html"));
    QCOMPARE(m_services->openedUrls, (QList<QUrl>{home, fullBrand, home, fullBrand}));
    QVERIFY(mainWindow()->isVisible());
}

void TestWindows::verifyCaptionsFit(QWidget *window)
{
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
                 qPrintable(QStringLiteral("%1: needs %2 px, shows %3").arg(label->objectName()).arg(needHeight).arg(shown.height())));
        if (!label->wordWrap())
            QVERIFY2(label->sizeHint().width() <= shown.width(), qPrintable(label->objectName()));
        QVERIFY(windowArea.contains(QRect(label->mapTo(window, shown.topLeft()), shown.size())));
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window) || !windowArea.intersects(QRect(button->mapTo(window, QPoint()), button->size())))
            continue;
        const QString text = button->text().remove(QLatin1Char('&'));
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) + 6 <= button->width(), qPrintable(button->objectName()));
    }
    for (FrameBox *frame : window->findChildren<FrameBox *>())
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width(), qPrintable(frame->objectName()));
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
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
    restartIn(language);
    verifyCaptionsFit(mainWindow());  // co-brand offer on top
    mainWindow()->setCoBrandOfferOnTop(false);
    verifyCaptionsFit(mainWindow());
    fillNames();
    pressNext();
    verifyCaptionsFit(m_program->resultWindow());
    AboutDialog about(*m_services);
    about.show();
    verifyCaptionsFit(&about);
    fileExit();
    verifyCaptionsFit(m_program->farewellWindow());
}

void TestWindows::mnemonicsDoNotClash_data()
{
    everyCaptionFitsItsControl_data();
}

void TestWindows::mnemonicsDoNotClash()
{
    QFETCH(QString, language);
    restartIn(language);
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
    QStringList bar = menuTexts(window->menuBar());
    for (const char *button : {"cmdNext", "cmdExit"})
        bar.append(present<QPushButton>(window, button)->text());
    verifyDistinct(QStringLiteral("main window"), bar);
    verifyDistinct(QStringLiteral("File menu"), menuTexts(present<QMenu>(window, "nuFile")));
    verifyDistinct(QStringLiteral("Help menu"), menuTexts(present<QMenu>(window, "mnuHelp")));
    fillNames();
    pressNext();
    verifyDistinct(QStringLiteral("result window"), {present<QPushButton>(m_program->resultWindow(), "cmdprint")->text(),
                                                     present<QPushButton>(m_program->resultWindow(), "cmdback")->text()});
    fileExit();
    verifyDistinct(QStringLiteral("farewell window"), {present<QPushButton>(m_program->farewellWindow(), "cmdClose")->text(),
                                                       present<QPushButton>(m_program->farewellWindow(), "cmdSubmit")->text()});
}

void TestWindows::everyLanguageReadsTheSameDates()
{
    // Every date the lists offer, by position, in every language: the same
    // number, or the same refusal with the focus in the same place.
    QStringList reference;
    for (const QString &language : QStringList{QStringLiteral("en")} + Translations::available()) {
        restartIn(language);
        MainWindow *window = mainWindow();
        fillNames();
        auto *days = control<QComboBox>(window, "cboDate");
        auto *months = control<QComboBox>(window, "cboMonth");
        auto *years = control<QComboBox>(window, "cboYear");
        QAction *next = control<QAction>(window, "mnuNext");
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
                    outcomes.append(refused ? QStringLiteral("refused, focus on ")
                                                  + (window->focusWidget() ? window->focusWidget()->objectName() : QString())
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

void TestWindows::linkLabelsAreLinksReachableByKeyboard()
{
    MainWindow *window = mainWindow();
    auto *next = control<QPushButton>(window, "cmdNext");
    next->setFocus();
    QTest::keyClick(next, Qt::Key_Tab);
    auto *forum = control<LinkLabel>(window, "Label61");
    QCOMPARE(window->focusWidget(), forum);
    QTest::keyClick(forum, Qt::Key_Space);
    QTest::keyClick(forum, Qt::Key_Tab);
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    QCOMPARE(m_services->openedUrls, (QList<QUrl>{WebPages::address(WebPages::Page::Home),
                                                  WebPages::address(WebPages::Page::CoBrand)}));

    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(forum);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), forum->text());
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_services->openedUrls.size(), 3);
    // The covered offer is out of reach.
    QVERIFY(!control<LinkLabel>(window, "lblFullBrand")->isVisible());
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
