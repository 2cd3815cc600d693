/*
 * Drives UpdateReminder, and then Program's start-up, against FakeServices, which stands in for
 * the settings store, the clock, message boxes and URL opening, and records each request made of
 * it. The same FakeServices object is passed for all three service parameters, and askThrough
 * turns the reminder's question into a Yes/No message on it. The rows show that a stored ISO date
 * 15 or more calendar days from today, before or after, makes the reminder ask and then store
 * today. A missing or unreadable value is replaced with today without asking, and Yes opens the
 * download page.
 */
#include "FakeServices.h"
#include "MainWindow.h"
#include "Program.h"
#include "UpdateReminder.h"
#include "WebPages.h"

#include <QApplication>
#include <QTest>

class TestUpdateReminder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void decidesByCalendarDays_data();
    void decidesByCalendarDays();
    void answerIsStoredAndYesOpensTheDownloadPage_data();
    void answerIsStoredAndYesOpensTheDownloadPage();
    void unwritableStoreAsksAtMostOncePerRun();
    void startUpAsksBeforeTheMainWindowShows();
    void anOrdinaryStartReadsTheStoreOnce();
};

namespace {

// The question goes to the fake's message boxes; which box Program puts it
// in is checked at start-up, below.
UpdateReminder::Ask askThrough(FakeServices &services)
{
    // The lambda holds the fake by reference, so it must not outlive that FakeServices. Only a Yes
    // answer counts as accepted.
    return [&services](const QString &question) {
        return services.showMessage(nullptr, question, MessageIcon::Information, MessageButtons::YesNo)
            == MessageAnswer::Yes;
    };
}

} // namespace

void TestUpdateReminder::decidesByCalendarDays_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QString>("stored"); // null: nothing stored
    QTest::addColumn<bool>("asks");

    // The rows sit on both sides of the 14/15-day line on both sides of today. 1 to 16 March is 15
    // days. From 28 February to 14 March 2028 is also 15, because 2028 has a 29 February; from the
    // 29th it is only 14.
    const QDate today(2026, 12, 12);
    QTest::newRow("nothing stored") << today << QString() << false;
    QTest::newRow("garbage stored") << today << "next tuesday" << false;
    QTest::newRow("impossible date stored") << today << "2026-02-30" << false;
    QTest::newRow("binary date stored") << today << "@Variant(\\0\\0\\0\\xe\\0%\\x8a\\x9b)" << false;
    QTest::newRow("today") << today << "2026-12-12" << false;
    QTest::newRow("14 days before") << today << "2026-11-28" << false;
    QTest::newRow("15 days before") << today << "2026-11-27" << true;
    QTest::newRow("14 days after") << today << "2026-12-26" << false;
    QTest::newRow("15 days after") << today << "2026-12-27" << true;
    QTest::newRow("1st to 16th of a month") << QDate(2026, 3, 16) << "2026-03-01" << true;
    QTest::newRow("across a month end, 14") << QDate(2026, 5, 14) << "2026-04-30" << false;
    QTest::newRow("across a month end, 15") << QDate(2026, 5, 15) << "2026-04-30" << true;
    QTest::newRow("across 29 February, 15") << QDate(2028, 3, 14) << "2028-02-28" << true;
    QTest::newRow("from 29 February, 14") << QDate(2028, 3, 14) << "2028-02-29" << false;
    QTest::newRow("years apart") << today << "1999-12-31" << true;
}

void TestUpdateReminder::decidesByCalendarDays()
{
    QFETCH(QDate, today);
    QFETCH(QString, stored);
    QFETCH(bool, asks);

    FakeServices services;
    services.todayValue = today;
    if (!stored.isNull())
        services.settings.insert(UpdateReminder::settingsKey(), stored);
    // Parsed separately, so the check below can tell a readable stored date from one that counts
    // as absent, such as 30 February or plain text.
    const auto parsed = UpdateReminder::parseStoredDate(services.readSetting(UpdateReminder::settingsKey()));

    UpdateReminder reminder(services, services, services, askThrough(services));
    reminder.run();

    QCOMPARE(services.messages.size(), asks ? 1 : 0);
    const QString after = services.settings.value(UpdateReminder::settingsKey());
    if (asks || !parsed)
        QCOMPARE(after, today.toString(Qt::ISODate)); // asked, or first run: today stored
    else
        QCOMPARE(after, stored);            // within 14 days: left alone
    QVERIFY(services.openedUrls.isEmpty()); // the fake answers No
}

void TestUpdateReminder::answerIsStoredAndYesOpensTheDownloadPage_data()
{
    QTest::addColumn<MessageAnswer>("answer");
    QTest::addColumn<int>("downloadsOpened");
    QTest::newRow("Yes") << MessageAnswer::Yes << 1;
    QTest::newRow("No") << MessageAnswer::No << 0;
}

void TestUpdateReminder::answerIsStoredAndYesOpensTheDownloadPage()
{
    QFETCH(MessageAnswer, answer);
    QFETCH(int, downloadsOpened);

    FakeServices services;
    // 1 November is 41 days before the fake's default today, 12 December, as the stored value
    // checked below shows, so the first run asks.
    services.settings.insert(UpdateReminder::settingsKey(), QStringLiteral("2026-11-01"));
    // The fake replies from this queue; without it, the fake answers No, which the calendar test
    // relies on.
    services.nextAnswers = {answer};
    UpdateReminder reminder(services, services, services, askThrough(services));
    reminder.run();

    QCOMPARE(services.messages.size(), 1);
    const FakeServices::Message &question = services.messages.constFirst();
    QCOMPARE(question.text,
             QStringLiteral("There maybe an update to this software available\n"
                            "Do you want to check for an update?"));
    QCOMPARE(services.settings.value(UpdateReminder::settingsKey()), QStringLiteral("2026-12-12"));
    QCOMPARE(services.openedUrls.size(), downloadsOpened);
    if (downloadsOpened)
        QCOMPARE(services.openedUrls.front(), WebPages::address(WebPages::Page::Download));

    // The same day again: nothing.
    UpdateReminder later(services, services, services, askThrough(services));
    // A second reminder reads the date the first one wrote, 0 days back, so its run adds no
    // message.
    later.run();
    QCOMPARE(services.messages.size(), 1);
}

void TestUpdateReminder::unwritableStoreAsksAtMostOncePerRun()
{
    FakeServices services;
    services.settings.insert(UpdateReminder::settingsKey(), QStringLiteral("2026-01-01"));
    // Writes are refused, so the old date stays stored. The reminder object itself must keep track
    // of having asked: its second run neither asks again nor makes a second write attempt.
    services.settingsWritable = false;
    UpdateReminder reminder(services, services, services, askThrough(services));
    reminder.run();
    reminder.run();
    QCOMPARE(services.messages.size(), 1);
    QCOMPARE(services.settingsWrites, 1);
}

void TestUpdateReminder::startUpAsksBeforeTheMainWindowShows()
{
    FakeServices services;
    services.settings.insert(UpdateReminder::settingsKey(), QStringLiteral("2026-11-22")); // 20 days back
    services.nextAnswers = {MessageAnswer::Yes};
    QList<QWidget *> visibleWhileAsked;
    // Records each visible top-level widget at the moment the message shows. An empty list proves
    // the question comes before any window appears.
    services.whileMessageShown = [&visibleWhileAsked] {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                visibleWhileAsked.append(window);
    };
    {
        // Program lives only inside this scope, so its widgets are released before the deferred
        // deletes are flushed below.
        Program program(Program::Services::of(services));
        program.start();
        QVERIFY(program.mainWindow() && program.mainWindow()->isVisible());
        QCOMPARE(services.messages.size(), 1); // the main window's own run asks nothing
        // In a box of its own, on no window, Yes and No.
        const FakeServices::Message &question = services.messages.constFirst();
        QCOMPARE(question.text, UpdateReminder::questionText());
        QCOMPARE(question.icon, MessageIcon::Information);
        QCOMPARE(question.buttons, MessageButtons::YesNo);
        QVERIFY(!question.hadParent);
        QVERIFY(visibleWhileAsked.isEmpty());
        // Yes opened the download page exactly once and nothing else.
        QCOMPARE(services.openedUrls, QList<QUrl>{WebPages::address(WebPages::Page::Download)});
        QCOMPARE(services.settings.value(UpdateReminder::settingsKey()), QStringLiteral("2026-12-12"));
    }
    // Objects queued for deletion are deleted here; after that, no top-level widget may remain
    // from the finished start-up.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestUpdateReminder::anOrdinaryStartReadsTheStoreOnce()
{
    FakeServices services;
    // Two days back is too recent to ask. The single read shows that the whole start-up reads the
    // setting once, with no message and no write.
    services.settings.insert(UpdateReminder::settingsKey(), QStringLiteral("2026-12-10"));
    {
        Program program(Program::Services::of(services));
        program.start();
        QVERIFY(program.mainWindow() && program.mainWindow()->isVisible());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(services.settingsReads, 1);
    QVERIFY(services.messages.isEmpty());
    QCOMPARE(services.settingsWrites, 0);
}

QTEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
