/*
 * Checks that every link label, menu entry and offer in the main and result windows opens exactly
 * one web page, by mouse, keyboard or accessibility action. It also checks that the random draw
 * made at start picks which of two stacked offer labels is on top. Most tests use the fixture's
 * program, whose fake services record each opened URL and each message shown. The draw test builds
 * its own Program so that its queued random value is the one consumed at start. Reaching the
 * result window needs the names filled before Next is pressed.
 */
#include "LinkLabel.h"
#include "ProgramFixture.h"
#include "WebPages.h"

#include <QAccessible>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>

// The links and the offers: each opens its page once, by mouse, keyboard or
// screen reader, and the draw decides which offer is on top.
class TestLinks : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void linksOpenTheirPagesOnce_data();
    void linksOpenTheirPagesOnce();
    void doubleClickOnALinkOpensItsPageOnce();
    void drawDecidesWhichOfferIsOnTop_data();
    void drawDecidesWhichOfferIsOnTop();
    void linkLabelsAreLinksReachableByKeyboard();

private:
    static QWidget *offerOnTop(QWidget *window);
};

// Each row gives the window to use, then a LinkLabel name, a menu action name or the offer frame,
// then the page expected in fully encoded form.
void TestLinks::linksOpenTheirPagesOnce_data()
{
    QTest::addColumn<bool>("inResultWindow");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("address");

    const QString web = QStringLiteral("https://www.kzsoftworks.example");
    const QString help = QStringLiteral("https://help.kzsoftworks.example");
    // The folder ends in a slash, so page names are appended to it directly.
    const QString folder = web + QStringLiteral("/kz-free-life-path-number/");
    QTest::newRow("main Label61") << false << "Label61" << web;
    QTest::newRow("main mnuVisit") << false << "mnuVisit" << web;
    QTest::newRow("main mnuOnline") << false << "mnuOnline" << folder + "kz-free-life-path-number-help.html";
    QTest::newRow("main mnuUpdate") << false << "mnuUpdate" << folder + "download-kz-free-life-path-number.html";
    QTest::newRow("main mnuDonate") << false << "mnuDonate" << help + "/donate.html";
    QTest::newRow("result Label61") << true << "Label61" << web;
    // In the result window the full-brand label is on top whatever the draw, so this row always
    // expects its page.
    QTest::newRow("result offer") << true << "fraFullBrand" << help + "/fully-branded.html";
}

// The name picks how the link is reached: the offer frame is clicked at its topmost label, a
// LinkLabel is clicked at (5, 5) once it is seen to be visible, and anything else is triggered as
// an action by that name.
void TestLinks::linksOpenTheirPagesOnce()
{
    QFETCH(bool, inResultWindow);
    QFETCH(QString, name);
    QFETCH(QString, address);

    QWidget *window = mainWindow();
    if (inResultWindow) {
        // Without both names, pressNext gives no result window, and the next lines would have
        // nothing to work on.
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
    // Exactly one entry, so a second open from the same click fails; no message, and the window
    // stays shown after the page opens.
    QCOMPARE(m_services->openedUrls.size(), 1);
    QCOMPARE(m_services->openedUrls.front().toString(QUrl::FullyEncoded), address);
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(window->isVisible(), true);
}

void TestLinks::doubleClickOnALinkOpensItsPageOnce()
{
    // Press, release, double-click, release, as the window system delivers a
    // double-click: one click, one page.
    auto *link = control<LinkLabel>(mainWindow(), "Label61");
    QVERIFY(link);
    const QPointF at(5, 5);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                                    QEvent::MouseButtonRelease}) {
        // The button state is LeftButton on press and double-click and NoButton on release, the
        // states that accompany each event type.
        const bool down = type != QEvent::MouseButtonRelease;
        QMouseEvent event(type, at, link->mapToGlobal(at), Qt::LeftButton, down ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(link, &event);
    }
    // Two presses, yet only the Home page, once.
    QCOMPARE(m_services->openedUrls, QList<QUrl>{WebPages::address(WebPages::Page::Home)});
}

// The offer label on top in a window, the one a click on the offer reaches.
QWidget *TestLinks::offerOnTop(QWidget *window)
{
    auto *frame = present<QWidget>(window, "fraFullBrand");
    auto *label = present<QWidget>(frame, "lblFullBrand");
    // Asks the frame for its child at the centre of lblFullBrand, which is whichever child lies
    // highest at that point and so takes a click there; null when the label is absent, which the
    // callers' checks catch.
    return label ? frame->childAt(label->geometry().center()) : nullptr;
}

// The draws run from 0 up to just below 1 and alternate between the two labels, so each row pins
// one point of the mapping rather than a single threshold.
void TestLinks::drawDecidesWhichOfferIsOnTop_data()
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

void TestLinks::drawDecidesWhichOfferIsOnTop()
{
    QFETCH(double, draw);
    QFETCH(QString, onTop);
    QFETCH(QString, page);

    // Only one random is queued, and seedCount shows the generator is seeded once at start.
    FakeServices services;
    services.nextRandoms = {draw};
    Program program(Program::Services::of(services));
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
    // Filling the fields directly and clicking Next gives the result window, whatever the draw
    // was.
    QCOMPARE(nameOf(offerOnTop(program.resultWindow())), QStringLiteral("lblFullBrand"));
    auto *back = control<QPushButton>(program.resultWindow(), "cmdback");
    QVERIFY(back);
    back->click();
    // With one random queued and already used, the main window shown again after Back must still
    // have the draw's label on top.
    QCOMPARE(nameOf(offerOnTop(program.mainWindow())), onTop);
}

void TestLinks::linkLabelsAreLinksReachableByKeyboard()
{
    MainWindow *window = mainWindow();
    auto *next = control<QPushButton>(window, "cmdNext");
    auto *forum = control<LinkLabel>(window, "Label61");
    QVERIFY(next && forum);
    next->setFocus();
    // Tab from cmdNext must land on Label61, which puts it in the keyboard order; Space on it
    // opens the Home page.
    QTest::keyClick(next, Qt::Key_Tab);
    QCOMPARE(window->focusWidget(), forum);
    QTest::keyClick(forum, Qt::Key_Space);
    QTest::keyClick(forum, Qt::Key_Tab);
    // The next widget in the tab order, the visible offer under the fixture's draw, opens the
    // co-brand page on Return.
    QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    QCOMPARE(m_services->openedUrls,
             (QList<QUrl>{WebPages::address(WebPages::Page::Home), WebPages::address(WebPages::Page::CoBrand)}));

    QAccessibleInterface *link = QAccessible::queryAccessibleInterface(forum);
    QVERIFY(link);
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), forum->text());
    // The accessibility press action opens a third page, as a click would.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(m_services->openedUrls.size(), 3);
    // The covered offer is out of reach.
    auto *covered = control<LinkLabel>(window, "lblFullBrand");
    QVERIFY(covered);
    QVERIFY(!covered->isVisible());
}

QTEST_MAIN(TestLinks)
#include "tst_links.moc"
