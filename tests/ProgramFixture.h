#pragma once

#include "Accessibility.h"
#include "FakeServices.h"
#include "FarewellWindow.h"
#include "MainWindow.h"
#include "Program.h"
#include "ResultWindow.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include <array>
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
    void initTestCase() { Accessibility::install(); } // as the program does first

    void init()
    {
        m_services = std::make_unique<FakeServices>();
        m_program = std::make_unique<Program>(Program::Services::of(*m_services));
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
    // Controls are looked up by their designed names. A missing or disabled one
    // comes back null with the reason logged, and every step below returns
    // false where it could not be taken: the caller's QVERIFY then fails this
    // test alone, and the next one still runs on a clean program.

    // A control, present whether enabled or not.
    template<typename T>
    static T *present(QObject *window, const char *name)
    {
        if (!window) {
            qWarning("no window to hold %s", name);
            return nullptr;
        }
        T *found = window->findChild<T *>(QLatin1String(name));
        if (!found)
            qWarning("%s has no %s named %s", window->metaObject()->className(), T::staticMetaObject.className(), name);
        return found;
    }

    // A control about to be used: it must be enabled.
    template<typename T>
    static T *control(QObject *window, const char *name)
    {
        T *found = present<T>(window, name);
        if (found && !found->isEnabled()) {
            qWarning("%s is disabled", name);
            return nullptr;
        }
        return found;
    }

    // Names compare with a readable message where pointers would not; empty
    // for none, such as no widget with the focus.
    static QString nameOf(const QObject *object) { return object ? object->objectName() : QString(); }

    MainWindow *mainWindow() const { return m_program->mainWindow(); }

    // The main window's day, month and year lists, each null where it is missing.
    std::array<QComboBox *, 3> dateLists() const
    {
        return {control<QComboBox>(mainWindow(), "cboDate"), control<QComboBox>(mainWindow(), "cboMonth"),
                control<QComboBox>(mainWindow(), "cboYear")};
    }

    // The program started anew in a language (English, "en" or a region's
    // "en_GB": untranslated).
    [[nodiscard]] bool restartIn(const QString &language)
    {
        m_program.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString expected = QLocale(language).language() == QLocale::English ? QString() : language;
        const QString installed = Translations::install({language});
        if (installed != expected) {
            qWarning("installing %s gave \"%s\"", qPrintable(language), qPrintable(installed));
            return false;
        }
        m_program = std::make_unique<Program>(Program::Services::of(*m_services));
        m_program->start();
        return mainWindow() != nullptr;
    }

    [[nodiscard]] bool fill(const char *box, const QString &text)
    {
        auto *edit = control<QLineEdit>(mainWindow(), box);
        if (!edit)
            return false;
        edit->setText(text);
        return true;
    }

    [[nodiscard]] bool fillNames()
    {
        return fill("txtFirstName", QStringLiteral("ANN")) && fill("txtLastName", QStringLiteral("LEE"));
    }

    [[nodiscard]] bool choose(const char *list, int index)
    {
        auto *box = control<QComboBox>(mainWindow(), list);
        if (!box)
            return false;
        box->setCurrentIndex(index);
        return true;
    }

    // Day and month counted from 1, as LifePath::BirthInput counts them; 0
    // leaves that list with nothing chosen.
    [[nodiscard]] bool chooseDate(int day, int month, int year)
    {
        return choose("cboDate", day - 1) && choose("cboMonth", month - 1)
            && choose("cboYear", year - MainWindow::firstYear);
    }

    [[nodiscard]] static bool click(QWidget *window, const char *name)
    {
        auto *button = control<QPushButton>(window, name);
        if (!button)
            return false;
        if (!button->isVisible()) {
            qWarning("%s is hidden", name);
            return false;
        }
        QTest::mouseClick(button, Qt::LeftButton);
        return true;
    }

    [[nodiscard]] static bool trigger(QObject *window, const char *name)
    {
        auto *action = control<QAction>(window, name);
        if (!action)
            return false;
        action->trigger();
        return true;
    }

    [[nodiscard]] bool pressNext() { return click(mainWindow(), "cmdNext"); }

    // Back closes the result window, which deletes itself later: at once here,
    // so the test sees it gone.
    [[nodiscard]] bool pressBack()
    {
        const bool pressed = click(m_program->resultWindow(), "cmdback");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return pressed;
    }

    // File, Exit: creates and shows the farewell window.
    [[nodiscard]] bool fileExit() { return trigger(mainWindow(), "mnuExit"); }

    // Ctrl+V with the text on the clipboard, as a person pastes it.
    static void paste(QWidget *box, const QString &text)
    {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    }

    // The farewell window, made by File, Exit where there is none yet.
    FarewellWindow *farewell()
    {
        if (!m_program->farewellWindow() && !fileExit())
            return nullptr;
        return m_program->farewellWindow();
    }

    std::unique_ptr<FakeServices> m_services;
    std::unique_ptr<Program> m_program;
    HideWatcher m_hideWatcher;
};
