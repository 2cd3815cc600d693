// The second yardstick for start-up: the main window as designed, built by
// the windows' own code, with nothing of the program around it: no settings,
// no instance lock, no translation, no services. What the program takes
// beyond this is the program's own start; what this takes beyond the bare
// window is the design's.
#include "Browser.h"
#include "MainWindow.h"
#include "Messages.h"
#include "ScreenFit.h"

#include <QApplication>

namespace {

// Nothing is pressed while the start is timed.
class NoBrowser final : public Browser
{
public:
    NoBrowser() = default;
    void openUrl(const QUrl &) override { }
    qsizetype longestAddress() override { return 0; }
};

class NoMessages final : public Messages
{
public:
    NoMessages() = default;
    MessageAnswer showMessage(QWidget *, const QString &, MessageIcon, MessageButtons) override
    {
        return MessageAnswer::Ok;
    }
    void showNotice(QWidget *, const QString &, MessageIcon, const Answered &) override { }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    NoBrowser browser;
    NoMessages messages;
    // Closing it deletes it.
    auto *window = new MainWindow(browser, messages);
    // Sized for the screen as the program sizes it.
    if (ScreenFit::fitSize(window))
        ScreenFit::centre(window);
    window->show();
    return QApplication::exec();
}
