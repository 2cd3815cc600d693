#pragma once

#include <QObject>
#include <QPointer>

class Services;
class frmLifepathNo;
class frmMain;

// Start-up, shut-down and which windows are loaded. A window is loaded from
// its first showing until it is closed; closing one deletes it.
class Program final : public QObject
{
    Q_OBJECT
public:
    explicit Program(Services &services, QObject *parent = nullptr);
    ~Program() override;

    // Runs once: instance lock, seeding, main window.
    void StartUp();
    // Closes every loaded window and ends the process; safe to call again
    // from inside a window's closing.
    void ShutDown();
    bool hasEnded() const { return m_ended; }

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
    QPointer<frmMain> m_main;
    QPointer<frmLifepathNo> m_result;
    bool m_shuttingDown = false;
    bool m_ended = false;
};
