#include "Accessibility.h"
#include "ProgramFixture.h"
#include "ResultWindow.h"

#include <QAccessible>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

class TestAccessibility : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void accessibilityReachesTheProgramsOwnWindowsOnly();
};

// What screen readers are told differently from Qt is told of the
// program's windows alone: the result window is a window, the main window's
// client leaves out its hidden Exit, and a plain widget of Qt's own message
// box keeps Qt's interface, children and all.
void TestAccessibility::accessibilityReachesTheProgramsOwnWindowsOnly()
{
    auto *client = present<QWidget>(mainWindow(), "client");
    auto *exitButton = present<QPushButton>(mainWindow(), "cmdExit");
    QVERIFY(client && exitButton);
    QAccessibleInterface *clientFace = QAccessible::queryAccessibleInterface(client);
    QVERIFY(clientFace);
    QCOMPARE(clientFace->indexOfChild(QAccessible::queryAccessibleInterface(exitButton)), -1);
    QVERIFY(fillNames() && chooseDate(29, 11, 1999) && pressNext());
    QAccessibleInterface *result = QAccessible::queryAccessibleInterface(m_program->resultWindow());
    QVERIFY(result);
    QCOMPARE(result->role(), QAccessible::Window);

    QMessageBox box;
    auto *plain = new QWidget(&box);
    Accessibility::leaveOut(new QPushButton(plain));
    QAccessibleInterface *plainFace = QAccessible::queryAccessibleInterface(plain);
    QVERIFY(plainFace);
    QCOMPARE(plainFace->childCount(), 1);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
