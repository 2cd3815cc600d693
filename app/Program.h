#pragma once

#include <QObject>
#include <QPointer>

#include <memory>

class Services;
class frmLifepathNo;
class frmMain;
class UpdateReminder;

// Start-up, shut-down and which windows are loaded. A window is loaded from
// its first showing until it is closed; closing one deletes it.
class Program final : public QObject
{
    Q_OBJECT
public:
    explicit Program(Services &services, QObject *parent = nullptr);
    ~Program() override;

    // Runs once: instance lock, seeding, update reminder, main window, co-brand choice.
    void StartUp();
    // Closes every loaded window and ends the process; safe to call again
    // from inside a window's closing.
    void ShutDown();
    bool hasEnded() const { return m_ended; }

    // The reminder keeps what it asked during this run; the main window's
    // loading runs it a second time.
    void RunUpdateReminder();
    // Draws 1 to 6 and puts the co-branding offer on top when odd.
    void CoBrand_Randomize();

    frmMain *mainWindow() const;
    frmLifepathNo *resultWindow() const;

    // Loads the main window on first use, then shows it.
    frmMain *showMainWindow();
    // A fresh, empty result window; the caller fills and shows it.
    frmLifepathNo *loadResultWindow();

    // Called from the windows' close handling.
    void mainWindowUnloading();
    void resultWindowUnloading(bool goingBack);

private:
    Services &m_services;
    std::unique_ptr<UpdateReminder> m_updateReminder;
    qint16 m_intCoBrandRandomNumber = 0;
    QPointer<frmMain> m_main;
    QPointer<frmLifepathNo> m_result;
    bool m_shuttingDown = false;
    bool m_ended = false;
};
