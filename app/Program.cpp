#include "Program.h"

#include "AppInfo.h"
#include "PromotionLabels.h"
#include "Services.h"
#include "UpdateReminder.h"
#include "frmLifepathNo.h"
#include "frmMain.h"

#include <QCoreApplication>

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
    // Windows closed during shut-down were only scheduled for deletion.
    delete m_result.data();
    delete m_main.data();
}

frmMain *Program::mainWindow() const
{
    return m_main;
}

frmLifepathNo *Program::resultWindow() const
{
    return m_result;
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

void Program::ShutDown()
{
    if (m_ended)
        return;
    m_shuttingDown = true;
    // close() runs each window's own closing once; a window already being
    // closed further up the call stack is left to that call.
    const QList<QPointer<QWidget>> loaded = {m_result.data(), m_main.data()};
    for (const QPointer<QWidget> &window : loaded) {
        if (window)
            runStep([&window] { window->close(); });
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
    delete m_result.data();
    m_result = new frmLifepathNo(*this, m_services);
    return m_result;
}

void Program::mainWindowUnloading()
{
    // Until there is a farewell window, leaving the main window ends the program.
    ShutDown();
}

void Program::resultWindowUnloading(bool goingBack)
{
    if (!goingBack)
        ShutDown();
}
