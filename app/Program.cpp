#include "Program.h"

#include "Browser.h"
#include "DesktopWorkarounds.h"
#include "FarewellWindow.h"
#include "InstanceGuard.h"
#include "MainWindow.h"
#include "Messages.h"
#include "PlatformLicences.h"
#include "Process.h"
#include "PromotionLabels.h"
#include "RandomSource.h"
#include "ResultWindow.h"
#include "ScreenFit.h"
#include "UpdateReminder.h"

#include <QApplication>
#include <QUrl>

#include <algorithm>

Program::Program(const Services &services, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_updateReminder(std::make_unique<UpdateReminder>(
          services.clock, services.settings, services.browser,
          [&messages = services.messages](const QString &question) {
              return messages.showMessage(nullptr, question, MessageIcon::Information, MessageButtons::YesNo)
                  == MessageAnswer::Yes;
          }))
{
}

Program::~Program()
{
    // Closed windows were only scheduled for deletion, and the event loop
    // that would have deleted them may have ended.
    QList<QPointer<QWidget>> all = m_closed;
    const QList<QWidget *> open = windows();
    for (QWidget *window : open)
        all.append(window);
    for (const QPointer<QWidget> &window : std::as_const(all))
        delete window.data();
}

QList<QWidget *> Program::windows() const
{
    return {m_result.data(), m_main.data(), m_farewell.data()};
}

MainWindow *Program::mainWindow() const
{
    return m_main;
}

ResultWindow *Program::resultWindow() const
{
    return m_result;
}

FarewellWindow *Program::farewellWindow() const
{
    return m_farewell;
}

void Program::start()
{
    if (m_services.instance.lockSingleInstance() == InstanceLock::HeldElsewhere) {
        // The running copy comes forward first, so that the message shows in
        // front of it.
        m_services.instance.callRunningCopy([this] { refuseSecondStart(); });
        return;
    }
    m_services.instance.answerSecondStarts([this] { comeForward(); });
    m_services.random.seedRandom();
    // The question, when due, comes before the main window is visible.
    m_updateReminder->run();
    showMainWindow();
    chooseOffer();
}

void Program::refuseSecondStart()
{
    // Where the desktop gives the focus on only by the leave of the window
    // the user answered, the running copy comes forward while it is there.
    m_services.messages.showNotice(
        nullptr, tr("Application is already running"), MessageIcon::Information,
        [this](std::function<void()> closeBox) { m_services.instance.handFocusToRunningCopy(std::move(closeBox)); });
    shutDown();
}

void Program::comeForward()
{
    if (m_shuttingDown)
        return;
    // The one window of the program that is shown, minimised or not.
    const QList<QWidget *> all = windows();
    const auto found = std::find_if(all.cbegin(), all.cend(), [](QWidget *w) { return w && w->isVisible(); });
    QWidget *shown = found != all.cend() ? *found : nullptr;
    if (shown) {
        shown->setWindowState(shown->windowState() & ~Qt::WindowMinimized);
        shown->raise();
    }
    // An open about window or message (the update question comes before any
    // window) stays in front; only the window in front asks for the focus,
    // as a desktop's leave to take it is good for one window.
    QWidget *front = QApplication::activeModalWidget();
    if (!front)
        front = shown;
    if (front) {
        front->raise();
        front->activateWindow();
    }
}

void Program::showMainWindow()
{
    if (m_shuttingDown)
        return;
    if (!m_main) {
        // Creating the main window runs the reminder again; it asks at most
        // once a run.
        m_updateReminder->run();
        auto *window = new MainWindow(m_services.browser, m_services.messages);
        connect(window, &MainWindow::readingRequested, this, &Program::showReading);
        connect(window, &MainWindow::closing, this, [this, window] { windowClosing(window); });
        connect(window, &MainWindow::licencesRequested, this,
                [this] { m_services.browser.openUrl(QUrl::fromLocalFile(Platform::licencesFile())); });
        m_main = window;
        // Where it fits, the window manager places it; where it does not,
        // it is made to fit and placed here.
        if (ScreenFit::fitSize(window))
            ScreenFit::centre(window);
    }
    m_main->show();
}

void Program::chooseOffer()
{
    const int draw = PromotionLabels::drawOneToSix(m_services.random.randomUnit());
    if (m_main)
        m_main->setCoBrandOfferOnTop(draw % 2 == 1);
}

void Program::showReading(int number, const QString &name, QDate birthDate)
{
    if (m_result)
        closeWindow(m_result);
    auto *window = new ResultWindow(m_services.browser, m_services.messages, m_services.clipboard, m_services.printing,
                                    number, name, birthDate);
    connect(window, &ResultWindow::backRequested, this, &Program::returnToMainWindow);
    connect(window, &ResultWindow::closing, this, [this, window] { windowClosing(window); });
    m_result = window;
    // In the main window's place, on its screen.
    if (m_main && m_main->isVisible()) {
        ScreenFit::fitSize(window, m_main->screen());
        ScreenFit::placeAt(window, m_main->frameGeometry().topLeft());
    } else {
        ScreenFit::fitSize(window);
        ScreenFit::centre(window);
    }
    // The reading shows before the main window hides, so there is always a window.
    window->show();
    if (m_main)
        m_main->hide();
}

void Program::returnToMainWindow()
{
    // The main window shows first, so a window of the program is always
    // visible. Closing the result window creates the farewell window as
    // ever, but on the way back it stays hidden.
    showMainWindow();
    if (m_result)
        closeWindow(m_result);
    createFarewell();
}

void Program::createFarewell()
{
    if (m_farewell || m_shuttingDown)
        return;
    auto *window = new FarewellWindow(m_services.browser, m_services.messages, m_services.random);
    connect(window, &FarewellWindow::exitRequested, this, &Program::shutDown);
    connect(window, &FarewellWindow::closing, this, [this, window] { windowClosing(window); });
    m_farewell = window;
    ScreenFit::fitSize(window);
    ScreenFit::centre(window);
}

void Program::showFarewell()
{
    // Once shut-down has begun, nothing is shown again.
    if (m_shuttingDown)
        return;
    createFarewell();
    m_farewell->show();
    // Activated, so the keyboard reaches its Exit at once.
    m_farewell->raise();
    m_farewell->activateWindow();
    DesktopWorkarounds::insistOnKeyboard(m_farewell);
}

void Program::windowClosing(QWidget *window)
{
    if (!forget(window))
        return; // closed by the program itself
    if (qobject_cast<FarewellWindow *>(window))
        shutDown();
    else
        showFarewell();
}

void Program::closeWindow(QWidget *window)
{
    if (forget(window))
        window->close();
}

bool Program::forget(QWidget *window)
{
    if (!window)
        return false;
    if (window == m_main.data())
        m_main = nullptr;
    else if (window == m_result.data())
        m_result = nullptr;
    else if (window == m_farewell.data())
        m_farewell = nullptr;
    else
        return false;
    m_closed.removeIf([](const QPointer<QWidget> &gone) { return gone.isNull(); });
    m_closed.append(window);
    return true;
}

void Program::shutDown()
{
    if (m_ended)
        return;
    m_shuttingDown = true;
    // The result window first, then the main window, then the farewell window.
    const QList<QWidget *> all = windows();
    for (QWidget *window : all)
        closeWindow(window);
    m_ended = true;
    m_services.process.endProcess(0);
}
