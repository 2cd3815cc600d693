#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

class QWidget;
class Services;
class UpdateReminder;
class frmLifepathNo;
class frmMain;
class frmNagScreen2;

// Start-up, shut-down and which windows are loaded. A window is loaded from
// its first showing until it is closed (unloaded); hiding keeps it loaded.
class Program final : public QObject
{
    Q_OBJECT
public:
    explicit Program(Services &services, QObject *parent = nullptr);
    ~Program() override;

    // Runs once: instance lock, seeding, update reminder, main window, co-brand choice.
    void StartUp();
    // Unloads every loaded window and ends the process. Safe to enter again
    // from a window's unloading: no window is unloaded twice and the process
    // is ended once.
    void ShutDown();
    bool hasEnded() const { return m_ended; }

    // The reminder keeps what it asked during this run; the main window's
    // loading runs it a second time.
    void RunUpdateReminder();
    // Draws 1 to 6 and puts the co-branding offer on top when odd.
    void CoBrand_Randomize();

    frmMain *mainWindow() const;
    frmLifepathNo *resultWindow() const;
    frmNagScreen2 *farewellWindow() const;

    // Loads the main window on first use, then shows it.
    frmMain *showMainWindow();
    // A fresh, empty result window; the caller fills and shows it.
    frmLifepathNo *loadResultWindow();
    // Back from the result window: the main window shows, the result window
    // unloads, and the farewell window its unloading asks for is loaded but
    // stays hidden.
    void returnToMainWindow(frmLifepathNo *result);
    // Loads the farewell window on first use (centred), then shows it.
    void showFarewell();

    // Called by a window as it is unloaded: it no longer counts as loaded.
    void windowUnloading(QWidget *window);

private:
    QWidget *nextWindowToUnload() const;

    Services &m_services;
    std::unique_ptr<UpdateReminder> m_updateReminder;
    qint16 m_intCoBrandRandomNumber = 0;
    QPointer<frmMain> m_main;
    QPointer<frmLifepathNo> m_result;
    QPointer<frmNagScreen2> m_farewell;
    QList<QPointer<QWidget>> m_unloading;  // closed, awaiting deletion
    bool m_returningToMain = false;
    bool m_shuttingDown = false;
    bool m_ended = false;
};
