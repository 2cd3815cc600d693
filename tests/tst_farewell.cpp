/*
 * Tests the window shown on the way out, using a fixture whose services record random draws,
 * reseeds, messages and opened addresses instead of acting on them. Each test gets the window from
 * farewell(), finds its controls by object name and drives them with clicks, keys or focus events.
 * It then checks what the controls hold and what the services recorded. Data functions supply the
 * random draws, the hint-text cases and the three controls that open a page.
 */
#include "FarewellWindow.h"
#include "LinkLabel.h"
#include "ProgramFixture.h"
#include "WebPages.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrlQuery>

// The window shown on the way out: how it is made, its hint texts, its
// address boxes, its links and the referral it submits.
class TestFarewell : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void farewellCreatedAsDesigned_data();
    void farewellCreatedAsDesigned();
    void farewellShownAgainKeepsWhatItHeld();
    void hintTexts_data();
    void hintTexts();
    void spaceIsRefusedOnlyInTypedEmailAddresses();
    void check1OpensTheHomePageOncePerClick();
    void referralChecksAndSubmission();
    void aPageItOpensComesInFrontUntilItIsActiveAgain_data();
    void aPageItOpensComesInFrontUntilItIsActiveAgain();
};

void TestFarewell::farewellCreatedAsDesigned_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("supportText");
    // The expected index is the draw times four, rounded down: 0.2499 gives 0, 0.25 gives exactly
    // 1 and 0.6 gives 2. The rows sit on and beside the band edges to catch off-by-one choices.
    QTest::newRow("0") << 0.0 << 0;
    QTest::newRow("0.2499") << 0.2499 << 0;
    QTest::newRow("0.25") << 0.25 << 1;
    QTest::newRow("0.6") << 0.6 << 2;
    QTest::newRow("0.99999999") << 0.99999999 << 3;
}

void TestFarewell::farewellCreatedAsDesigned()
{
    QFETCH(double, draw);
    QFETCH(int, supportText);
    // The draw is queued before creation because the window takes its support text while it is
    // built. The seed count is read first so the comparison shows exactly one reseed.
    m_services->nextRandoms = {draw};
    const int seeds = m_services->seedCount;
    FarewellWindow *window = farewell();
    QVERIFY(window);
    QCOMPARE(m_services->seedCount, seeds + 1); // reseeded on creation
    auto *support = present<QLabel>(window, "Label2");
    QVERIFY(support);
    QCOMPARE(support->text(), FarewellWindow::supportText(supportText));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Shown activated, so the keyboard reaches Exit at once.
    QVERIFY(!window->testAttribute(Qt::WA_ShowWithoutActivating));
    // Activation comes back from the window system asynchronously, so the check retries until the
    // window is active.
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(nameOf(window->focusWidget()), QStringLiteral("cmdClose"));

    // Once round the window with Tab: never into the message box, which
    // lies out of sight and keeps its starting text.
    QStringList order{nameOf(window->focusWidget())};
    // Eight steps pass the eight focusable controls once. The ninth entry must be cmdClose again,
    // which shows the Tab chain closes on itself.
    for (int step = 0; step < 8; ++step) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        order.append(nameOf(window->focusWidget()));
    }
    QCOMPARE(order,
             (QStringList{"cmdClose", "Check1", "txtName", "cmdSubmit", "txtEmail", "txtFriendEmail", "txtFriendName",
                          "lblGoToHome", "cmdClose"}));
    auto *message = present<QPlainTextEdit>(window, "txtMessage");
    QVERIFY(message);
    // The message box is hidden by lying outside its parent's rectangle, not by being made
    // invisible.
    QVERIFY(!message->parentWidget()->rect().intersects(message->geometry()));
    QCOMPARE(message->focusPolicy(), Qt::NoFocus); // not by a click either
    QCOMPARE(message->toPlainText(), QStringLiteral("Your Message\n"));
}

void TestFarewell::farewellShownAgainKeepsWhatItHeld()
{
    // Going to the result and back leaves a hidden farewell window. fileExit must show that same
    // object, proven by the same pointer, the kept typed name, the same support text and no extra
    // reseed.
    QVERIFY(fillNames());
    QVERIFY(pressNext());
    QVERIFY(pressBack());
    FarewellWindow *first = m_program->farewellWindow();
    QVERIFY(first && !first->isVisible());
    auto *support = present<QLabel>(first, "Label2");
    auto *name = present<QLineEdit>(first, "txtName");
    QVERIFY(support && name);
    const QString supportText = support->text();
    name->setText(QStringLiteral("Kept"));
    const int seeds = m_services->seedCount;

    QVERIFY(fileExit());
    QCOMPARE(m_program->farewellWindow(), first);
    support = present<QLabel>(first, "Label2");
    name = present<QLineEdit>(first, "txtName");
    QVERIFY(support && name);
    QCOMPARE(name->text(), QStringLiteral("Kept"));
    QCOMPARE(support->text(), supportText);
    QCOMPARE(m_services->seedCount, seeds); // not created again
}

void TestFarewell::hintTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before"); // null: the starting text
    QTest::addColumn<QString>("afterFocusIn");
    QTest::addColumn<QString>("typed"); // null: nothing typed
    QTest::addColumn<QString>("afterFocusOut");

    QTest::newRow("hint clears") << "txtName" << QString() << "" << QString() << "Your Name";
    // Blanks around the hint still count as the hint, so focus-in empties the box. Case
    // differences and tabs (later rows) do not count, so those texts stay.
    QTest::newRow("hint with blanks clears") << "txtEmail"
                                             << "  Your Email Address "
                                             << ""
                                             << "a@b.c"
                                             << "a@b.c";
    QTest::newRow("other case kept") << "txtFriendName"
                                     << "friend's name"
                                     << "friend's name" << QString() << "friend's name";
    QTest::newRow("blanks only restore the hint") << "txtFriendEmail" << QString() << ""
                                                  << "   "
                                                  << "Friend's Email Address";
    QTest::newRow("surrounding blanks kept") << "txtName" << QString() << ""
                                             << "  Ann  "
                                             << "  Ann  ";
    QTest::newRow("tab is not a blank") << "txtName"
                                        << "\tYour Name"
                                        << "\tYour Name" << QString() << "\tYour Name";
    // The message starts as the hint plus a newline, which is not the bare hint, so focus-in keeps
    // it. An emptied message gets the hint back without the newline.
    QTest::newRow("message starting text stays") << "txtMessage" << QString() << "Your Message\n"
                                                 << QString() << "Your Message\n";
    QTest::newRow("emptied message gets its hint") << "txtMessage" << QString() << "Your Message\n"
                                                   << ""
                                                   << "Your Message";
    QTest::newRow("message at its hint clears") << "txtMessage"
                                                << "Your Message"
                                                << ""
                                                << "Hi there"
                                                << "Hi there";
}

void TestFarewell::hintTexts()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, afterFocusIn);
    QFETCH(QString, typed);
    QFETCH(QString, afterFocusOut);

    QWidget *field = present<QWidget>(farewell(), qPrintable(box));
    auto *line = qobject_cast<QLineEdit *>(field);
    auto *message = qobject_cast<QPlainTextEdit *>(field);
    QVERIFY(line || message);
    // The two lambdas let one row format serve both single-line boxes and the multi-line message
    // box.
    const auto text = [&] { return line ? line->text() : message->toPlainText(); };
    const auto setText = [&](const QString &value) {
        if (line)
            line->setText(value);
        else
            message->setPlainText(value);
    };
    if (!before.isNull())
        setText(before);
    // Focus events as the window system delivers them.
    QFocusEvent in(QEvent::FocusIn, Qt::TabFocusReason);
    // The event is sent straight to the box, so the box's handler runs without the window needing
    // real keyboard focus.
    QCoreApplication::sendEvent(field, &in);
    QCOMPARE(text(), afterFocusIn);
    if (!typed.isNull())
        setText(typed);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(field, &out);
    QCOMPARE(text(), afterFocusOut);
}

void TestFarewell::spaceIsRefusedOnlyInTypedEmailAddresses()
{
    FarewellWindow *window = farewell();
    QVERIFY(window);
    for (const char *name : {"txtEmail", "txtFriendEmail", "txtName", "txtFriendName"}) {
        auto *box = control<QLineEdit>(window, name);
        QVERIFY(box);
        // Only the two address boxes refuse spaces. "a b  c" holds three spaces, so those boxes
        // end as "abc" with three Stop messages, one per refused key.
        const bool refuses = QByteArray(name).contains("Email");
        m_services->messages.clear();
        box->setText(QString());
        QTest::keyClicks(box, QStringLiteral("a b  c"));
        QCOMPARE(box->text(), refuses ? QStringLiteral("abc") : QStringLiteral("a b  c"));
        QCOMPARE(m_services->messages.size(), refuses ? 3 : 0);
        for (const auto &message : std::as_const(m_services->messages)) {
            QCOMPARE(message.text, QStringLiteral("Email Address Cannot Contain Space"));
            QCOMPARE(message.icon, MessageIcon::Stop);
        }
        // After refusing a key, the address box keeps the focus.
        if (refuses)
            QCOMPARE(window->focusWidget(), box);
        // Pasted text is not filtered.
        box->setText(QString());
        // The filter acts on typed keys only, so pasted spaces stay.
        paste(box, QStringLiteral("x y"));
        QCOMPARE(box->text(), QStringLiteral("x y"));
    }
}

void TestFarewell::check1OpensTheHomePageOncePerClick()
{
    FarewellWindow *window = farewell();
    auto *check = control<QPushButton>(window, "Check1");
    auto *homeLink = control<LinkLabel>(window, "lblGoToHome");
    QVERIFY(check && homeLink);
    // Check1 never stays checked, and each click opens the home page, so two clicks record two
    // identical addresses.
    QTest::mouseClick(check, Qt::LeftButton);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    const QUrl home = WebPages::address(WebPages::Page::Home);
    QCOMPARE(m_services->openedUrls, (QList<QUrl>{home, home}));

    // The click lands a few pixels inside the link so it hits the label's clickable area. The link
    // opens the catalogue page, and its full address is pinned by the string comparison.
    QTest::mouseClick(homeLink, Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(m_services->openedUrls.last(), WebPages::address(WebPages::Page::Catalogue));
    QCOMPARE(m_services->openedUrls.last().toString(), QStringLiteral("https://www.kzsoftworks.example/zelvora"));
}

void TestFarewell::referralChecksAndSubmission()
{
    FarewellWindow *window = farewell();
    QVERIFY(window);
    auto *submit = control<QPushButton>(window, "cmdSubmit");
    auto *exit = control<QPushButton>(window, "cmdClose");
    auto *name = control<QLineEdit>(window, "txtName");
    auto *email = control<QLineEdit>(window, "txtEmail");
    auto *friendEmail = control<QLineEdit>(window, "txtFriendEmail");
    auto *friendName = control<QLineEdit>(window, "txtFriendName");
    QVERIFY(submit && exit && name && email && friendEmail && friendName);

    // All at their hints: the address form is checked first.
    exit->setFocus();
    // With every field at its hint, the address check runs before the name check, and only one
    // message appears. Nothing is cleared and no page opens.
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(m_services->messageTexts(), QStringList{QStringLiteral("Please Enter Proper Email Address")});
    QCOMPARE(m_services->messages.front().icon, MessageIcon::Stop);
    QCOMPARE(name->text(), QStringLiteral("Your Name")); // nothing cleared
    QVERIFY(m_services->openedUrls.isEmpty());

    email->setText(QStringLiteral("ann@example.org"));
    friendEmail->setText(QStringLiteral("bob@example.org"));
    m_services->messages.clear();
    submit->click();
    // Once both addresses are valid, the next refusal is about the missing name.
    QCOMPARE(m_services->messageTexts(), QStringList{QStringLiteral("Please Enter Your Name")});

    name->setText(QStringLiteral(" Ann & Bob "));
    friendName->setText(QStringLiteral("Bob"));
    m_services->messages.clear();
    // Two clicks give two submissions, so submitting neither closes the window nor clears its
    // boxes.
    submit->click();
    submit->click();
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(m_services->openedUrls.size(), 2);
    const QUrlQuery query(m_services->openedUrls.front());
    // The name is sent trimmed, and the '&' survives full decoding, so it was encoded rather than
    // splitting the query. The message's newline is sent as CR LF.
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), QStringLiteral("Ann & Bob"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));
    QVERIFY(window->isVisible());
    QCOMPARE(name->text(), QStringLiteral(" Ann & Bob "));
}

QTEST_MAIN(TestFarewell)
#include "tst_farewell.moc"

void TestFarewell::aPageItOpensComesInFrontUntilItIsActiveAgain_data()
{
    QTest::addColumn<QString>("way");
    // Each of the three controls opens a page by its own path. The test expects the same on-top
    // behaviour from all three.
    QTest::newRow("Runeforum") << "Check1";
    QTest::newRow("Zelvora") << "lblGoToHome";
    QTest::newRow("referral") << "cmdSubmit";
}

void TestFarewell::aPageItOpensComesInFrontUntilItIsActiveAgain()
{
    QFETCH(QString, way);
    FarewellWindow *window = farewell();
    QVERIFY(window);
    QTRY_COMPARE(QApplication::activeWindow(), window);
    // Both the widget's flags and the native window's flags are checked, because the hint only
    // takes effect once the native window carries it too.
    const auto onTop = [window] {
        return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
            && window->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint);
    };
    QVERIFY(onTop());
    // A referral opens a page only with valid fields. Without them a message would appear and
    // nothing would open.
    if (way == QLatin1String("cmdSubmit")) {
        for (const auto &[box, text] :
             {std::pair{"txtName", "Ann"}, std::pair{"txtEmail", "ann@example.org"}, std::pair{"txtFriendName", "Bob"},
              std::pair{"txtFriendEmail", "bob@example.org"}})
            control<QLineEdit>(window, box)->setText(QLatin1String(text));
    }
    auto *control = window->findChild<QWidget *>(way);
    QVERIFY(control);
    QTest::mouseClick(control, Qt::LeftButton);
    QCOMPARE(m_services->openedUrls.size(), 1);
    // Opening a page drops the window's on-top hint so the page can come in front, but the window
    // stays shown.
    QVERIFY(!onTop());
    QVERIFY(window->isVisible());

    // The page takes the front; once the window is active again, it is on
    // top again.
    QWidget page;
    // Another window taking activation must leave the hint off. Only reactivating the farewell
    // window restores it, and that happens after the activation event, hence QTRY_VERIFY.
    page.show();
    page.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&page));
    QVERIFY(!onTop());
    page.close();
    window->activateWindow();
    QTRY_VERIFY(onTop());
}
