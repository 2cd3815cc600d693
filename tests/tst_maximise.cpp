#include "AboutDialog.h"
#include "FarewellWindow.h"
#include "ProgramFixture.h"
#include "ResultWindow.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

// Windows of a fixed size are never maximised.
class TestMaximise : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void fixedWindowsOfferNoMaximising_data();
    void fixedWindowsOfferNoMaximising();

private:
    static void checkOffersNoMaximising(QWidget *window);
};

void TestMaximise::fixedWindowsOfferNoMaximising_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : {"main", "result", "about", "farewell"})
        QTest::newRow(window) << QString::fromLatin1(window);
}

void TestMaximise::fixedWindowsOfferNoMaximising()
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
void TestMaximise::checkOffersNoMaximising(QWidget *window)
{
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY2(!(flags & (Qt::WindowMaximizeButtonHint | Qt::WindowFullscreenButtonHint)),
             qPrintable(QString::number(flags, 16)));
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    const QRect before = window->geometry();
    window->setWindowState(window->windowState() | Qt::WindowMaximized);
    QTRY_VERIFY(!window->isMaximized());
    QCOMPARE(window->geometry(), before);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestMaximise)
#include "tst_maximise.moc"
