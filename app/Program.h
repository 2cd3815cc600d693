#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class Browser;
class Clipboard;
class Clock;
class FarewellWindow;
class InstanceGuard;
class MainWindow;
class Messages;
class Printing;
class Process;
class QWidget;
class RandomSource;
class ResultWindow;
class SettingsStore;
class UpdateReminder;

// Start-up, shut-down and which windows exist. The windows only say what
// happened; this alone decides what is created, shown, hidden, closed and
// ended. A window exists from its creation until it is closed; hiding keeps
// it.
class Program final : public QObject
{
    Q_OBJECT
public:
    // Everything outside the process the program reaches, each through its
    // own interface; each window is handed the ones it uses.
    struct Services {
        Browser &browser;
        Messages &messages;
        Clock &clock;
        RandomSource &random;
        Clipboard &clipboard;
        Process &process;
        InstanceGuard &instance;
        SettingsStore &settings;
        Printing &printing;

        // Every interface from one object that has them all.
        template<typename All>
        static Services of(All &all)
        {
            return {all, all, all, all, all, all, all, all, all};
        }
    };

    explicit Program(const Services &services, QObject *parent = nullptr);
    ~Program() override;

    // Runs once: instance lock, seeding, update reminder, main window, offer.
    void start();
    // Closes every window, each once, and ends the process once.
    void shutDown();
    bool hasEnded() const { return m_ended; }

    MainWindow *mainWindow() const;
    ResultWindow *resultWindow() const;
    FarewellWindow *farewellWindow() const;

private:
    // A second start: the message, then the end.
    void refuseSecondStart();
    // This copy, asked by a second start: its shown window restored, raised
    // and active.
    void comeForward();
    void showMainWindow();
    void chooseOffer();
    void showReading(int number, const QString &name, QDate birthDate);
    void returnToMainWindow();
    void createFarewell();
    void showFarewell();
    // A window closed by the user: the farewell window's closing ends the
    // program, any other's shows the farewell window.
    void windowClosing(QWidget *window);
    // Closes a window on the program's own account, without the way out.
    void closeWindow(QWidget *window);
    // The result, main and farewell windows, in that order; null where not made.
    QList<QWidget *> windows() const;
    // Answers whether the window was one of the program's; it no longer is.
    bool forget(QWidget *window);

    const Services m_services;
    std::unique_ptr<UpdateReminder> m_updateReminder;
    QPointer<MainWindow> m_main;
    QPointer<ResultWindow> m_result;
    QPointer<FarewellWindow> m_farewell;
    QList<QPointer<QWidget>> m_closed; // awaiting deletion
    bool m_shuttingDown = false;
    bool m_ended = false;
};
