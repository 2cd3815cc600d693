#include "Program.h"

#include "Look.h"
#include "PromotionLabels.h"
#include "Services.h"
#include "UpdateReminder.h"
#include "frmLifepathNo.h"
#include "frmMain.h"
#include "frmNagScreen2.h"


#include <exception>

namespace {

// A step of start-up or shut-down that fails is passed over; the rest runs.
template<typename Step>
void runStep(Step &&step)
{
    try {
        step();
    } catch (const std::exception &) {
    }
}

} // namespace

Program::Program(Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_updateReminder(std::make_unique<UpdateReminder>(services))
{
}

Program::~Program()
{
    // Closed windows were only scheduled for deletion, and the event loop
    // that would have deleted them has ended.
    const QList<QPointer<QWidget>> windows = m_unloading
        + QList<QPointer<QWidget>>{m_result.data(), m_main.data(), m_farewell.data()};
    for (const QPointer<QWidget> &window : windows)
        delete window.data();
}

frmMain *Program::mainWindow() const
{
    return m_main;
}

frmLifepathNo *Program::resultWindow() const
{
    return m_result;
}

frmNagScreen2 *Program::farewellWindow() const
{
    return m_farewell;
}

void Program::StartUp()
{
    if (m_services.lockSingleInstance() == InstanceLock::HeldElsewhere) {
        m_services.showMessage(nullptr, tr("Application is already running"),
                               MessageIcon::Information, MessageButtons::Ok);
        ShutDown();
        return;
    }
    runStep([this] { m_services.seedRandom(); });
    // The question, when due, comes before the main window is visible.
    runStep([this] { RunUpdateReminder(); });
    runStep([this] { showMainWindow(); });
    runStep([this] { CoBrand_Randomize(); });
}

void Program::RunUpdateReminder()
{
    m_updateReminder->run();
}

void Program::CoBrand_Randomize()
{
    m_intCoBrandRandomNumber = PromotionLabels::drawOneToSix(m_services.randomUnit());
    if (m_main)
        m_main->bringOfferToFront(m_intCoBrandRandomNumber % 2 == 1);
}

QWidget *Program::nextWindowToUnload() const
{
    for (QWidget *window : {static_cast<QWidget *>(m_result.data()), static_cast<QWidget *>(m_main.data()),
                            static_cast<QWidget *>(m_farewell.data())}) {
        if (window)
            return window;
    }
    return nullptr;
}

void Program::ShutDown()
{
    if (m_ended)
        return;
    m_shuttingDown = true;
    // Each window leaves the loaded set as its unloading starts, so a nested
    // call only visits the windows still left.
    while (QWidget *window = nextWindowToUnload()) {
        windowUnloading(window);
        runStep([window] { window->close(); });
        if (m_ended)
            return;
    }
    m_ended = true;
    m_services.endProcess(0);
}

frmMain *Program::showMainWindow()
{
    if (m_shuttingDown)
        return m_main;
    if (!m_main) {
        m_main = new frmMain(*this, m_services);
        m_main->Form_Load();
    }
    m_main->show();
    return m_main;
}

frmLifepathNo *Program::loadResultWindow()
{
    if (QWidget *stale = m_result) {
        // Never happens from the windows; discard quietly, without the exit path.
        windowUnloading(stale);
        stale->deleteLater();
    }
    m_result = new frmLifepathNo(*this, m_services);
    return m_result;
}

void Program::returnToMainWindow(frmLifepathNo *result)
{
    // The main window shows first, so a window of the program is always
    // visible, and the farewell window is never flashed on the way back.
    showMainWindow();
    m_returningToMain = true;
    runStep([result] { result->close(); });
    m_returningToMain = false;
}

void Program::showFarewell()
{
    // Once shut-down has begun, nothing is shown again.
    if (m_shuttingDown)
        return;
    if (!m_farewell) {
        m_farewell = new frmNagScreen2(*this, m_services);
        m_farewell->Form_Load();
        Look::centreOnScreen(m_farewell);
    }
    if (!m_returningToMain)
        m_farewell->show();
}


void Program::windowUnloading(QWidget *window)
{
    if (!window)
        return;
    if (window == m_main)
        m_main = nullptr;
    else if (window == m_result)
        m_result = nullptr;
    else if (window == m_farewell)
        m_farewell = nullptr;
    else
        return;
    m_unloading.removeIf([](const QPointer<QWidget> &gone) { return gone.isNull(); });
    m_unloading.append(window);
}
