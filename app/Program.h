#pragma once

#include <QDate>
#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class FarewellWindow;
class MainWindow;
class QWidget;
class ResultWindow;
class Services;
class UpdateReminder;

// Start-up, shut-down and which windows exist. The windows only say what
// happened; this alone decides what is created, shown, hidden, closed and
// ended. A window exists from its creation until it is closed; hiding keeps
// it.
class Program final : public QObject
{
    Q_OBJECT
public:
    explicit Program(Services &services, QObject *parent = nullptr);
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

    Services &m_services;
    std::unique_ptr<UpdateReminder> m_updateReminder;
    QPointer<MainWindow> m_main;
    QPointer<ResultWindow> m_result;
    QPointer<FarewellWindow> m_farewell;
    QList<QPointer<QWidget>> m_closed; // awaiting deletion
    bool m_shuttingDown = false;
    bool m_ended = false;
};
