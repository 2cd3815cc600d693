/*
 * These tests check ScreenFit. fitted and centred are pure rectangle functions: fitted moves a
 * frame into the available area and trims it to the area's size, and centred places a size in the
 * middle of the area, clipped to fit. fitSize returns false and changes nothing for a window that
 * fits. For a window that is too large, it shrinks the window to the screen and moves its contents
 * into a QScrollArea, which becomes the central widget in the case of a QMainWindow. centre then
 * places the window, and real windows are measured against the primary screen's available
 * geometry.
 */
#include "ScreenFit.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

class TestScreenFit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void fittedKeepsAFrameOnTheFreeArea_data();
    void fittedKeepsAFrameOnTheFreeArea();
    void centredStaysInside_data();
    void centredStaysInside();
    void aWindowThatFitsIsLeftAlone();
    void aTooLargeWindowScrollsWithEveryControlReachable();
    void aTooLargeMainWindowScrollsItsClientArea();
};

// Worked rows: "over the right edge" has 1200 + 400 > 1366, so x becomes 1366 − 400 = 966; "over
// the bottom edge" gives y = 768 − 300 = 468; "wider than it" is trimmed to x 0 and width 1366; on
// the second screen the panel moves y 0 down to 30, and x 1000 moves up to 1366.
void TestScreenFit::fittedKeepsAFrameOnTheFreeArea_data()
{
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    const QRect screen(0, 0, 1366, 768);
    // A second screen to the right, with a panel along its top.
    const QRect second(1366, 30, 1024, 738);
    QTest::newRow("inside") << QRect(100, 50, 400, 300) << screen << QRect(100, 50, 400, 300);
    QTest::newRow("exactly the screen") << screen << screen << screen;
    QTest::newRow("left of it") << QRect(-185, 100, 926, 400) << screen << QRect(0, 100, 926, 400);
    QTest::newRow("above it") << QRect(100, -20, 400, 300) << screen << QRect(100, 0, 400, 300);
    QTest::newRow("over the right edge") << QRect(1200, 100, 400, 300) << screen << QRect(966, 100, 400, 300);
    QTest::newRow("over the bottom edge") << QRect(100, 600, 400, 300) << screen << QRect(100, 468, 400, 300);
    QTest::newRow("wider than it") << QRect(-58, 69, 1482, 630) << screen << QRect(0, 69, 1366, 630);
    QTest::newRow("taller than it") << QRect(10, -100, 400, 1000) << screen << QRect(10, 0, 400, 768);
    QTest::newRow("larger both ways") << QRect(-300, -300, 3000, 2000) << screen << screen;
    QTest::newRow("on the second screen") << QRect(1500, 0, 400, 300) << second << QRect(1500, 30, 400, 300);
    QTest::newRow("left of the second screen") << QRect(1000, 100, 400, 300) << second << QRect(1366, 100, 400, 300);
    QTest::newRow("wider than the second screen")
        << QRect(1400, 100, 1482, 630) << second << QRect(1366, 100, 1024, 630);
}

void TestScreenFit::fittedKeepsAFrameOnTheFreeArea()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    const QRect result = ScreenFit::fitted(frame, available);
    QCOMPARE(result, expected);
    // Whatever the row, the result must also lie wholly inside the available area.
    QVERIFY(available.contains(result));
}

void TestScreenFit::centredStaysInside_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("expected");
    // Worked rows: "fits" gives (1000 − 400) / 2 = 300 and (700 − 300) / 2 = 200; the panel adds
    // 30 to the top; "too wide" clips the width to 1024 and centres the height at (768 − 500) / 2
    // = 134; "too large" fills the whole area.
    QTest::newRow("fits") << QSize(400, 300) << QRect(0, 0, 1000, 700) << QRect(300, 200, 400, 300);
    QTest::newRow("below a panel") << QSize(400, 300) << QRect(0, 30, 1000, 700) << QRect(300, 230, 400, 300);
    QTest::newRow("too wide") << QSize(1111, 500) << QRect(0, 0, 1024, 768) << QRect(0, 134, 1024, 500);
    QTest::newRow("too large") << QSize(926, 700) << QRect(0, 0, 800, 600) << QRect(0, 0, 800, 600);
}

void TestScreenFit::centredStaysInside()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QRect, expected);
    QCOMPARE(ScreenFit::centred(frame, available), expected);
}

void TestScreenFit::aWindowThatFitsIsLeftAlone()
{
    QWidget window;
    window.setFixedSize(200, 100);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    // A fitting window gets false, keeps its size and keeps its button as a direct child, with no
    // scroll area added.
    QVERIFY(!ScreenFit::fitSize(&window));
    QCOMPARE(window.size(), QSize(200, 100));
    QCOMPARE(button->parentWidget(), &window);
    QVERIFY(!window.findChild<QScrollArea *>());
}

// Larger than the screen: the window shrinks to the screen, and its controls,
// in a scroll area, keep their places, their tab order, the focus and what
// was hidden; tabbing to one out of view scrolls it into view.
void TestScreenFit::aTooLargeWindowScrollsWithEveryControlReachable()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget window;
    // At twice the screen in both directions, the Far button near the bottom-right corner starts
    // out of view once the window has shrunk.
    window.setFixedSize(available.size() * 2);
    auto *first = new QPushButton(QStringLiteral("First"), &window);
    first->setGeometry(10, 10, 80, 30);
    auto *hidden = new QLabel(QStringLiteral("Covered"), &window);
    // The hidden label checks that moving the contents does not show controls that were hidden.
    hidden->hide();
    auto *far = new QPushButton(QStringLiteral("Far"), &window);
    far->setGeometry(window.width() - 100, window.height() - 50, 80, 30);
    auto *last = new QPushButton(QStringLiteral("Last"), &window);
    last->setGeometry(100, 10, 80, 30);
    QWidget::setTabOrder(first, far);
    QWidget::setTabOrder(far, last);
    first->setFocus();
    // The place is recorded so it can be checked to be unchanged inside the scroll area's content.
    const QRect farPlace = far->geometry();

    QVERIFY(ScreenFit::fitSize(&window));
    QVERIFY(window.width() <= available.width());
    QVERIFY(window.height() <= available.height());
    ScreenFit::centre(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // After centre, the whole frame, title bar included, must lie on the available area.
    QVERIFY(available.contains(window.frameGeometry()));

    auto *area = window.findChild<QScrollArea *>();
    QVERIFY(area);
    // The scroll area fills the shrunken window, while its content keeps the original double size.
    QCOMPARE(area->geometry(), window.rect());
    QCOMPARE(area->widget()->size(), available.size() * 2);
    QCOMPARE(far->geometry(), farPlace);
    QVERIFY(area->isAncestorOf(far));
    QVERIFY(hidden->isHidden());
    QVERIFY(first->isVisible());
    // Focus must stay on the control that had it before the contents were moved.
    QCOMPARE(QApplication::focusWidget(), first);

    const auto inView = [area](QWidget *control) {
        const QRect shown(control->mapTo(area->viewport(), QPoint()), control->size());
        return area->viewport()->rect().contains(shown);
    };
    // Far starts outside the viewport; tabbing to it must scroll the area until it is fully in
    // view.
    QVERIFY(!inView(far));
    QTest::keyClick(first, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), far);
    QVERIFY(inView(far));
    QTest::keyClick(far, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), last);
    QVERIFY(inView(last));
}

void TestScreenFit::aTooLargeMainWindowScrollsItsClientArea()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    QMainWindow window;
    auto *client = new QWidget;
    client->setFixedSize(available.width() + 300, 200);
    auto *far = new QPushButton(QStringLiteral("Far"), client);
    far->setGeometry(client->width() - 90, 100, 80, 30);
    window.setCentralWidget(client);
    // With a fixed size constraint, the window takes its layout's size, which is wider than the
    // screen because the client is 300 pixels wider.
    window.layout()->setSizeConstraint(QLayout::SetFixedSize);

    QVERIFY(ScreenFit::fitSize(&window));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(window.width() <= available.width());
    // The central widget is replaced by a scroll area that holds the original client at its full
    // size.
    auto *area = qobject_cast<QScrollArea *>(window.centralWidget());
    QVERIFY(area);
    QCOMPARE(area->widget(), client);
    QCOMPARE(client->size(), QSize(available.width() + 300, 200));
    // A positive maximum means the extra 300 pixels can be reached by scrolling horizontally.
    QVERIFY(area->horizontalScrollBar()->maximum() > 0);
}

QTEST_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
