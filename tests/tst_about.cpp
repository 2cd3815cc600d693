/*
 * Opens the About window twice from the main window's menu and checks that it is modal each time,
 * shows the same labels both times, opens its two links through the services, and closes by each
 * key or button in the data rows.
 */
#include "AboutDialog.h"
#include "LinkLabel.h"
#include "ProgramFixture.h"

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <QUrl>

// The About window.
class TestAbout : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void aboutWindowIsModalAndKeepsItsContent_data();
    void aboutWindowIsModalAndKeepsItsContent();
};

void TestAbout::aboutWindowIsModalAndKeepsItsContent_data()
{
    // Each row closes the window a different way; 0 means clicking OK.
    QTest::addColumn<int>("closeKey"); // 0: the OK button
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Keypad Enter") << int(Qt::Key_Enter);
    QTest::newRow("Esc") << int(Qt::Key_Escape);
    QTest::newRow("OK") << 0;
}

void TestAbout::aboutWindowIsModalAndKeepsItsContent()
{
    QFETCH(int, closeKey);
    QStringList shownTexts[2];
    bool wasModal[2] = {false, false};
    for (int round = 0; round < 2; ++round) {
        // trigger below does not return while the window is shown modally, so this check is queued
        // first and runs inside the window's own event loop.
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
                // A click just inside each link label; the services record the address it opens.
                QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(4, 4));
            }
            // Nothing is left to close if a link click already ended the window.
            if (!about->isVisible() || QApplication::activeModalWidget() != about)
                return;
            if (closeKey)
                QTest::keyClick(about, Qt::Key(closeKey));
            else
                QVERIFY(click(about, "cmdOK"));
        });
        QVERIFY(trigger(mainWindow(), "mnuAbout"));
        // The window is gone once trigger returns.
        QVERIFY(!QApplication::activeModalWidget());
    }
    QVERIFY(wasModal[0] && wasModal[1]);
    QCOMPARE(shownTexts[1], shownTexts[0]);
    QVERIFY(shownTexts[0].contains(QStringLiteral("lblCoBrand= Click here for more details.")));
    const QUrl home(QStringLiteral("https://www.kzsoftworks.example"));
    const QUrl fullBrand(QStringLiteral("https://help.kzsoftworks.example/fully-branded.html"));
    // The home page and then the co-brand page, once per round.
    QCOMPARE(m_services->openedUrls, (QList<QUrl>{home, fullBrand, home, fullBrand}));
    // Closing About leaves the main window shown.
    QVERIFY(mainWindow()->isVisible());
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
