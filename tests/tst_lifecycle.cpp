/*
 * Drives the program's windows through sequences of user actions and checks, after each step,
 * which of the main, result and farewell windows exist and are visible, that the program ends
 * exactly once with code 0 only at the end, and that no message box appears. Table rows list steps
 * as action names run by act() and expected state strings built by state(). Further tests cover a
 * start refused by the single-instance lock, a start whose lock is unavailable, and a second
 * launch bringing the one shown window forward.
 */
#include "FarewellWindow.h"
#include "ProgramFixture.h"
#include "ResultWindow.h"

#include <QApplication>
#include <QTest>

class TestLifecycle : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void waysOut_data();
    void waysOut();
    void shutDownEndsOnceHoweverEntered_data();
    void shutDownEndsOnceHoweverEntered();
    void secondCopyIsRefused();
    void aSecondStartBringsTheShownWindowForward();

private:
    [[nodiscard]] bool act(const QString &action);
    QString state() const;
};

// Main, result and farewell window: '-' none, 'h' hidden, 'V' visible.
QString TestLifecycle::state() const
{
    // One character per window, in a fixed order, so "hV-" means main hidden, result visible and
    // no farewell window.
    QString text;
    for (QWidget *window :
         {static_cast<QWidget *>(m_program->mainWindow()), static_cast<QWidget *>(m_program->resultWindow()),
          static_cast<QWidget *>(m_program->farewellWindow())})
        text += !window ? QLatin1Char('-') : window->isVisible() ? QLatin1Char('V') : QLatin1Char('h');
    return text;
}

// One step named in the tables below; false where it could not be taken.
bool TestLifecycle::act(const QString &action)
{
    // Closes a window as its close box would; a missing window makes the step count as not taken.
    const auto closeBox = [](QWidget *window) {
        if (window)
            window->close();
        return window != nullptr;
    };
    bool taken = false;
    // Next needs the names filled first; && skips pressing Next when filling fails.
    if (action == QLatin1String("next"))
        taken = fillNames() && pressNext();
    else if (action == QLatin1String("back"))
        taken = pressBack();
    else if (action == QLatin1String("fileExit"))
        taken = fileExit();
    else if (action == QLatin1String("mainCloseBox"))
        taken = closeBox(m_program->mainWindow());
    else if (action == QLatin1String("resultCloseBox"))
        taken = closeBox(m_program->resultWindow());
    else if (action == QLatin1String("farewellExit"))
        taken = click(m_program->farewellWindow(), "cmdClose");
    else if (action == QLatin1String("farewellCloseBox"))
        taken = closeBox(m_program->farewellWindow());
    // Destroys windows the step queued for deletion, so the caller's state() sees the situation
    // after the step has settled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return taken;
}

void TestLifecycle::waysOut_data()
{
    // Each entry is "action=expected state", e.g. "next=hV-" after pressing Next.
    QTest::addColumn<QStringList>("steps"); // action=state after it
    QTest::newRow("File Exit, farewell Exit") << QStringList{"fileExit=--V", "farewellExit=---"};
    QTest::newRow("main close box, farewell close box") << QStringList{"mainCloseBox=--V", "farewellCloseBox=---"};
    // Closing the result window shows the farewell while the main window stays hidden ('h'), not
    // deleted ('-').
    QTest::newRow("result close box leaves main hidden")
        << QStringList{"next=hV-", "resultCloseBox=h-V", "farewellExit=---"};
    // After Back a hidden farewell window exists ('h') and survives later Next and Back steps
    // until File Exit shows it.
    QTest::newRow("Back hides the farewell again")
        << QStringList{"next=hV-", "back=V-h", "next=hVh", "back=V-h", "fileExit=--V", "farewellCloseBox=---"};
    QTest::newRow("Back, then result close box")
        << QStringList{"next=hV-", "back=V-h", "next=hVh", "resultCloseBox=h-V", "farewellCloseBox=---"};
}

// Every row starts from the main window alone; only the last step may end the program, and between
// steps some window must stay visible.
void TestLifecycle::waysOut()
{
    QFETCH(QStringList, steps);
    QCOMPARE(state(), QStringLiteral("V--"));
    for (const QString &step : steps) {
        const QString action = step.section(QLatin1Char('='), 0, 0);
        QVERIFY2(act(action), qPrintable(action));
        QCOMPARE(state(), step.section(QLatin1Char('='), 1));
        // Compares addresses rather than text, so a repeated step such as "back=V-h" is not
        // mistaken for the last one.
        const bool last = &step == &steps.last();
        // endedWith collects the end codes; it stays empty until the last step, which adds a
        // single 0.
        QCOMPARE(m_services->endedWith, last ? QList<int>{0} : QList<int>{});
        QCOMPARE(m_program->hasEnded(), last);
        if (!last)
            QVERIFY2(!m_hideWatcher.sawNoWindow, "a moment without a visible window");
    }
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
    QVERIFY(m_services->messages.isEmpty());
}

void TestLifecycle::shutDownEndsOnceHoweverEntered_data()
{
    // before holds actions run first; entry is either an action or one of the direct "ShutDown"
    // forms.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("entry");
    // After File Exit the state is "--V", so shut-down starts with the main window already gone.
    QTest::newRow("farewell Exit, main deleted") << QStringList{"fileExit"} << "farewellExit";
    QTest::newRow("farewell close box, main hidden") << QStringList{"next", "resultCloseBox"} << "farewellCloseBox";
    // next, back, next leaves "hVh": the farewell exists but is hidden when shutDown() is called.
    QTest::newRow("directly, farewell hidden") << QStringList{"next", "back", "next"} << "ShutDown";
    QTest::newRow("directly, nothing but main") << QStringList{} << "ShutDown";
    // A second shutDown() after File Exit must not add another end code.
    QTest::newRow("twice") << QStringList{"fileExit"} << "ShutDown twice";
}

void TestLifecycle::shutDownEndsOnceHoweverEntered()
{
    QFETCH(QStringList, before);
    QFETCH(QString, entry);
    for (const QString &action : before)
        QVERIFY2(act(action), qPrintable(action));
    if (entry == QLatin1String("ShutDown")) {
        m_program->shutDown();
    } else if (entry == QLatin1String("ShutDown twice")) {
        m_program->shutDown();
        m_program->shutDown();
    } else {
        QVERIFY2(act(entry), qPrintable(entry));
    }
    // Whatever the path, exactly one end with code 0 and no window left.
    QCOMPARE(m_services->endedWith, QList<int>{0});
    QCOMPARE(state(), QStringLiteral("---"));
    for (QWidget *window : QApplication::topLevelWidgets())
        QVERIFY(!window->isVisible());
    QVERIFY(m_services->messages.isEmpty());
}

void TestLifecycle::secondCopyIsRefused()
{
    // A separate fake, so the lock answer can differ from the fixture's program.
    FakeServices services;
    services.lockAnswer = InstanceLock::HeldElsewhere;
    Program second(Program::Services::of(services));
    second.start();
    // The running copy answers from the event loop; the box waits for it,
    // so that it shows in front of that copy.
    QCOMPARE(services.runningCopyCalls, 1);
    // Right after start() no box is shown yet; it waits for the event loop, as noted above.
    QVERIFY(services.messages.isEmpty());
    QTRY_COMPARE(services.endedWith, QList<int>{0});
    QCOMPARE(services.messageTexts(), QStringList{QStringLiteral("Application is already running")});
    // Handed over once the box was answered, before it closed.
    QCOMPARE(services.noticeSteps, (QStringList{QStringLiteral("focus handed over"), QStringLiteral("closed")}));
    // The refused copy leaves secondStart unset.
    QVERIFY(!services.secondStart);
    QCOMPARE(services.messages.front().icon, MessageIcon::Information);
    QCOMPARE(services.endedWith, QList<int>{0});
    // None of the normal start-up runs: no main window is created and the fake's seedCount stays
    // zero.
    QVERIFY(!second.mainWindow());
    QCOMPARE(services.seedCount, 0);

    FakeServices unlockable;
    // An unavailable lock does not block start-up: the program opens its main window with no
    // message.
    unlockable.lockAnswer = InstanceLock::Unavailable;
    Program third(Program::Services::of(unlockable));
    third.start();
    QVERIFY(third.mainWindow());
    QVERIFY(unlockable.messages.isEmpty());
}

// Minimised or behind another window, the one window shown comes back,
// in front and active; the hidden ones stay hidden.
void TestLifecycle::aSecondStartBringsTheShownWindowForward()
{
    // The fixture's program set secondStart on the fake; calling it stands for another launch.
    QVERIFY(m_services->secondStart);
    QVERIFY(fillNames());
    QVERIFY(chooseDate(29, 11, 1999));
    // First pass with the main window shown, second after Next with the result window shown.
    for (const bool reading : {false, true}) {
        if (reading)
            QVERIFY(pressNext());
        QWidget *shown = reading ? static_cast<QWidget *>(m_program->resultWindow()) : mainWindow();
        QVERIFY(shown);
        // Another active window puts the shown one behind it as well as minimised.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        shown->showMinimized();
        QTRY_VERIFY(shown->isMinimized());
        m_services->secondStart();
        // Un-minimising is checked at once, while activation goes through the window system and
        // needs QTRY.
        QVERIFY(!shown->isMinimized());
        QVERIFY(shown->isVisible());
        QTRY_VERIFY(shown->isActiveWindow());
        // In the reading pass the main window stays hidden behind the result window.
        QCOMPARE(mainWindow()->isVisible(), !reading);
        QVERIFY(!m_program->farewellWindow());
    }
}

// QTEST_MAIN creates a full QApplication, which the windows need.
QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
