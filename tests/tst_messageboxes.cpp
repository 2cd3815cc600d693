/*
 * Drives the real message boxes of QtServices. A zero-delay timer fires inside the modal loop of
 * showMessage, finds the active box, and reads its title, text, icon or width. It then answers the
 * box by key or by accept, so that showMessage returns. The home folder is moved to a temporary
 * one once for the whole case.
 */
#include "QtServices.h"
#include "TemporaryHome.h"
#include "Translations.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScopeGuard>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

Q_DECLARE_METATYPE(MessageIcon)
Q_DECLARE_METATYPE(MessageButtons)
Q_DECLARE_METATYPE(MessageAnswer)

// The real message boxes, as a user sees and answers them.
class TestMessageBoxes : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void messageBoxesCarryTheApplicationTitle_data();
    void messageBoxesCarryTheApplicationTitle();
    void shortMessagesLeaveRoomForTheWholeTitle_data();
    void shortMessagesLeaveRoomForTheWholeTitle();

private:
    QTemporaryDir m_home;
};

void TestMessageBoxes::initTestCase()
{
    // The whole case fails here if the home cannot be moved.
    QVERIFY(useTemporaryHome(m_home));
}

void TestMessageBoxes::messageBoxesCarryTheApplicationTitle_data()
{
    QTest::addColumn<MessageIcon>("icon");
    QTest::addColumn<MessageButtons>("buttons");
    QTest::addColumn<int>("key"); // what the user presses
    QTest::addColumn<MessageAnswer>("answer");
    // The icon that QMessageBox actually shows: Stop appears as Critical.
    QTest::addColumn<int>("shownIcon");
    QTest::newRow("information, OK") << MessageIcon::Information << MessageButtons::Ok << int(Qt::Key_Return)
                                     << MessageAnswer::Ok << int(QMessageBox::Information);
    // Esc on a box with only OK still answers Ok.
    QTest::newRow("stop, OK") << MessageIcon::Stop << MessageButtons::Ok << int(Qt::Key_Escape) << MessageAnswer::Ok
                              << int(QMessageBox::Critical);
    // Return picks the default button, Yes; Esc is taken as No.
    QTest::newRow("Yes is the default") << MessageIcon::Information << MessageButtons::YesNo << int(Qt::Key_Return)
                                        << MessageAnswer::Yes << int(QMessageBox::Information);
    QTest::newRow("Esc answers No") << MessageIcon::Information << MessageButtons::YesNo << int(Qt::Key_Escape)
                                    << MessageAnswer::No << int(QMessageBox::Information);
}

void TestMessageBoxes::messageBoxesCarryTheApplicationTitle()
{
    QFETCH(MessageIcon, icon);
    QFETCH(MessageButtons, buttons);
    QFETCH(int, key);
    QFETCH(MessageAnswer, answer);
    QFETCH(int, shownIcon);

    QString title;
    QString text;
    int iconShown = -1;
    // If no modal box is active when the timer fires, nothing is captured, and iconShown stays -1,
    // so the comparisons fail.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        text = box->text();
        iconShown = box->icon();
        QTest::keyClick(box, Qt::Key(key));
    });
    QtServices services;
    QCOMPARE(services.showMessage(nullptr, QStringLiteral("There maybe an update\nDo you?"), icon, buttons), answer);
    QCOMPARE(title, QStringLiteral("KZ Duda Zizi Zadura"));
    QCOMPARE(text, QStringLiteral("There maybe an update\nDo you?"));
    QCOMPARE(iconShown, shownIcon);
}

void TestMessageBoxes::shortMessagesLeaveRoomForTheWholeTitle_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString &language : Translations::available())
        QTest::newRow(qPrintable(language)) << language;
}

void TestMessageBoxes::shortMessagesLeaveRoomForTheWholeTitle()
{
    QFETCH(QString, language);
    Translations::install({language});
    // The guard installs English again even when a check returns early, so later rows start
    // untranslated.
    const auto restoreEnglish = qScopeGuard([] { Translations::install({}); });
    // The shortest message there is, "Escribe tu nombre" in Spanish.
    const QString text = QCoreApplication::translate("LifePath", "Please Enter Your First Name");

    QString title;
    int width = 0;
    int titleBarHeight = 0;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        title = box->windowTitle();
        width = box->width();
        // The bar's height stands in for the width of the icon and of the close button.
        titleBarHeight = box->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, box);
        box->accept();
    });
    QtServices services;
    services.showMessage(nullptr, text, MessageIcon::Information, MessageButtons::Ok);
    QVERIFY(!title.isEmpty());
    // The title in bold, as title bars draw it, beside at least an icon and
    // a close button as wide as the bar is high.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    // For example, a title 200 pixels wide in bold with a 24-pixel bar needs a box at least 248
    // wide.
    const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 2 * titleBarHeight;
    QVERIFY2(width >= needed, qPrintable(QStringLiteral("%1 wide for a title that needs %2").arg(width).arg(needed)));
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
