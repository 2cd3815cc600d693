#include "FarewellWindow.h"
#include "LinkLabel.h"
#include "ProgramFixture.h"
#include "WebPages.h"

#include <QApplication>
#include <QClipboard>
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

private:
    FarewellWindow *farewell();
};

FarewellWindow *TestFarewell::farewell()
{
    if (!m_program->farewellWindow())
        fileExit();
    return m_program->farewellWindow();
}

void TestFarewell::farewellCreatedAsDesigned_data()
{
    QTest::addColumn<double>("draw");
    QTest::addColumn<int>("supportText");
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
    m_services->nextRandoms = {draw};
    const int seeds = m_services->seedCount;
    FarewellWindow *window = farewell();
    QCOMPARE(m_services->seedCount, seeds + 1);  // reseeded on creation
    QCOMPARE(window->findChild<QLabel *>(QStringLiteral("Label2"))->text(), FarewellWindow::supportText(supportText));
    QVERIFY(window->windowFlags() & Qt::WindowStaysOnTopHint);
    // Shown activated, so the keyboard reaches Exit at once.
    QVERIFY(!window->testAttribute(Qt::WA_ShowWithoutActivating));
    QTRY_COMPARE(QApplication::activeWindow(), window);
    QCOMPARE(window->focusWidget()->objectName(), QStringLiteral("cmdClose"));

    QStringList order{window->focusWidget()->objectName()};
    for (QWidget *next = window->focusWidget()->nextInFocusChain(); next != window->focusWidget();
         next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus)
            order.append(next->objectName());
    QCOMPARE(order, (QStringList{"cmdClose", "Check1", "txtName", "cmdSubmit", "txtEmail",
                                 "txtFriendEmail", "txtFriendName", "txtMessage", "lblGoToHome"}));
    // The message box lies out of sight, with its starting text.
    auto *message = window->findChild<QPlainTextEdit *>(QStringLiteral("txtMessage"));
    QVERIFY(!message->parentWidget()->rect().intersects(message->geometry()));
    QCOMPARE(message->toPlainText(), QStringLiteral("Your Message\n"));
}

void TestFarewell::farewellShownAgainKeepsWhatItHeld()
{
    fillNames();
    pressNext();
    pressBack();
    FarewellWindow *first = m_program->farewellWindow();
    QVERIFY(first && !first->isVisible());
    const QString support = first->findChild<QLabel *>(QStringLiteral("Label2"))->text();
    first->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("Kept"));
    const int seeds = m_services->seedCount;

    fileExit();
    QCOMPARE(m_program->farewellWindow(), first);
    QCOMPARE(first->findChild<QLineEdit *>(QStringLiteral("txtName"))->text(), QStringLiteral("Kept"));
    QCOMPARE(first->findChild<QLabel *>(QStringLiteral("Label2"))->text(), support);
    QCOMPARE(m_services->seedCount, seeds);  // not created again
}

void TestFarewell::hintTexts_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");        // null: the starting text
    QTest::addColumn<QString>("afterFocusIn");
    QTest::addColumn<QString>("typed");         // null: nothing typed
    QTest::addColumn<QString>("afterFocusOut");

    QTest::newRow("hint clears") << "txtName" << QString() << "" << QString() << "Your Name";
    QTest::newRow("hint with blanks clears") << "txtEmail" << "  Your Email Address " << "" << "a@b.c" << "a@b.c";
    QTest::newRow("other case kept") << "txtFriendName" << "friend's name" << "friend's name" << QString() << "friend's name";
    QTest::newRow("blanks only restore the hint") << "txtFriendEmail" << QString() << "" << "   " << "Friend's Email Address";
    QTest::newRow("surrounding blanks kept") << "txtName" << QString() << "" << "  Ann  " << "  Ann  ";
    QTest::newRow("tab is not a blank") << "txtName" << "\tYour Name" << "\tYour Name" << QString() << "\tYour Name";
    QTest::newRow("message starting text stays") << "txtMessage" << QString() << "Your Message\n" << QString() << "Your Message\n";
    QTest::newRow("emptied message gets its hint") << "txtMessage" << QString() << "Your Message\n" << "" << "Your Message";
    QTest::newRow("message at its hint clears") << "txtMessage" << "Your Message" << "" << "Hi there" << "Hi there";
}

void TestFarewell::hintTexts()
{
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, afterFocusIn);
    QFETCH(QString, typed);
    QFETCH(QString, afterFocusOut);

    FarewellWindow *window = farewell();
    QWidget *control = window->findChild<QWidget *>(box);
    auto *line = qobject_cast<QLineEdit *>(control);
    auto *message = qobject_cast<QPlainTextEdit *>(control);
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
    QCoreApplication::sendEvent(control, &in);
    QCOMPARE(text(), afterFocusIn);
    if (!typed.isNull())
        setText(typed);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QCoreApplication::sendEvent(control, &out);
    QCOMPARE(text(), afterFocusOut);
}

void TestFarewell::spaceIsRefusedOnlyInTypedEmailAddresses()
{
    FarewellWindow *window = farewell();
    for (const char *name : {"txtEmail", "txtFriendEmail", "txtName", "txtFriendName"}) {
        auto *box = window->findChild<QLineEdit *>(QLatin1String(name));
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
        if (refuses)
            QCOMPARE(window->focusWidget(), box);
        // Pasted text is not filtered.
        box->setText(QString());
        QGuiApplication::clipboard()->setText(QStringLiteral("x y"));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(box->text(), QStringLiteral("x y"));
    }
}

void TestFarewell::check1OpensTheHomePageOncePerClick()
{
    FarewellWindow *window = farewell();
    auto *check = window->findChild<QPushButton *>(QStringLiteral("Check1"));
    QTest::mouseClick(check, Qt::LeftButton);
    QTest::mouseClick(check, Qt::LeftButton);
    QVERIFY(!check->isChecked());
    const QUrl home = WebPages::address(WebPages::Page::Home);
    QCOMPARE(m_services->openedUrls, (QList<QUrl>{home, home}));

    QTest::mouseClick(window->findChild<LinkLabel *>(QStringLiteral("lblGoToHome")), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(m_services->openedUrls.last(), WebPages::address(WebPages::Page::Catalogue));
    QCOMPARE(m_services->openedUrls.last().toString(), QStringLiteral("http://www.kzsoftworks.example/zelvora"));
}

void TestFarewell::referralChecksAndSubmission()
{
    FarewellWindow *window = farewell();
    auto *submit = window->findChild<QPushButton *>(QStringLiteral("cmdSubmit"));
    const auto box = [window](const char *name) { return window->findChild<QLineEdit *>(QLatin1String(name)); };

    // All at their hints: the address form is checked first.
    window->findChild<QWidget *>(QStringLiteral("cmdClose"))->setFocus();
    QTest::mouseClick(submit, Qt::LeftButton);
    QCOMPARE(m_services->messageTexts(), QStringList{QStringLiteral("Please Enter Proper Email Address")});
    QCOMPARE(m_services->messages.front().icon, MessageIcon::Stop);
    QCOMPARE(box("txtName")->text(), QStringLiteral("Your Name"));  // nothing cleared
    QVERIFY(m_services->openedUrls.isEmpty());

    box("txtEmail")->setText(QStringLiteral("ann@example.org"));
    box("txtFriendEmail")->setText(QStringLiteral("bob@example.org"));
    m_services->messages.clear();
    submit->click();
    QCOMPARE(m_services->messageTexts(), QStringList{QStringLiteral("Please Enter Your Name")});

    box("txtName")->setText(QStringLiteral(" Ann & Bob "));
    box("txtFriendName")->setText(QStringLiteral("Bob"));
    m_services->messages.clear();
    submit->click();
    submit->click();
    QVERIFY(m_services->messages.isEmpty());
    QCOMPARE(m_services->openedUrls.size(), 2);
    const QUrlQuery query(m_services->openedUrls.front());
    QCOMPARE(query.queryItemValue(QStringLiteral("taf1"), QUrl::FullyDecoded), QStringLiteral("Ann & Bob"));
    QCOMPARE(query.queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded), QStringLiteral("Your Message\r\n"));
    QVERIFY(window->isVisible());
    QCOMPARE(box("txtName")->text(), QStringLiteral(" Ann & Bob "));
}

QTEST_MAIN(TestFarewell)
#include "tst_farewell.moc"
