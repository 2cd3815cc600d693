#pragma once

#include "Accessibility.h"
#include "FakeServices.h"
#include "MainWindow.h"
#include "Program.h"
#include "ResultWindow.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

// Notes whether another window of the program is visible when a window hides.
class HideWatcher final : public QObject
{
public:
    bool sawNoWindow = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Hide && watched->isWidgetType()) {
            bool otherVisible = false;
            for (QWidget *window : QApplication::topLevelWidgets())
                otherVisible = otherVisible || (window != watched && window->isVisible());
            sawNoWindow = sawNoWindow || !otherVisible;
        }
        return false;
    }
};

// One running program on recording services for every window and life-cycle
// test: started before each test, gone after it with no window left behind.
class ProgramFixture : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Accessibility::install(); }  // as the program does first

    void init()
    {
        m_services = std::make_unique<FakeServices>();
        m_program = std::make_unique<Program>(*m_services);
        m_program->start();
        QVERIFY(mainWindow());
        QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
        m_hideWatcher.sawNoWindow = false;
        qApp->installEventFilter(&m_hideWatcher);
    }

    void cleanup()
    {
        qApp->removeEventFilter(&m_hideWatcher);
        m_program.reset();
        m_services.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Translations::install({});
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

protected:
    // A control by its designed name, present whether enabled or not.
    template<typename T>
    static T *present(QObject *window, const char *name)
    {
        T *found = window ? window->findChild<T *>(QLatin1String(name)) : nullptr;
        if (!found)
            qFatal("no control %s", name);
        return found;
    }

    // A control by its designed name, about to be used: it must be enabled.
    template<typename T>
    static T *control(QObject *window, const char *name)
    {
        T *found = present<T>(window, name);
        if (!found->isEnabled())
            qFatal("control %s is disabled", name);
        return found;
    }

    MainWindow *mainWindow() const { return m_program->mainWindow(); }

    // The program started anew in a language ("en": untranslated).
    void restartIn(const QString &language)
    {
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Translations::install({language}), language == QLatin1String("en") ? QString() : language);
        m_program = std::make_unique<Program>(*m_services);
        m_program->start();
        QVERIFY(mainWindow());
    }

    void fillNames()
    {
        control<QLineEdit>(mainWindow(), "txtFirstName")->setText(QStringLiteral("ANN"));
        control<QLineEdit>(mainWindow(), "txtLastName")->setText(QStringLiteral("LEE"));
    }

    void chooseDate(int day, int monthIndex, int year)
    {
        control<QComboBox>(mainWindow(), "cboDate")->setCurrentIndex(day - 1);
        control<QComboBox>(mainWindow(), "cboMonth")->setCurrentIndex(monthIndex);
        control<QComboBox>(mainWindow(), "cboYear")->setCurrentIndex(year - MainWindow::firstYear);
    }

    void click(QWidget *window, const char *name)
    {
        auto *button = control<QPushButton>(window, name);
        QVERIFY(button->isVisible());
        QTest::mouseClick(button, Qt::LeftButton);
    }

    void pressNext() { click(mainWindow(), "cmdNext"); }

    // Back closes the result window, which deletes itself later: at once here,
    // so the test sees it gone.
    void pressBack()
    {
        click(m_program->resultWindow(), "cmdback");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // File, Exit: creates and shows the farewell window.
    void fileExit() { control<QAction>(mainWindow(), "mnuExit")->trigger(); }

    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<Program> m_program;
    HideWatcher m_hideWatcher;
};
