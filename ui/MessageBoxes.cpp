#include "MessageBoxes.h"

#include "AppInfo.h"
#include "Logging.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>
#include <QTimer>
#include <QUrl>
#include <QtMath>

#include <algorithm>
#include <memory>
#include <utility>

namespace MessageBoxes {

namespace {

// Beside the title: the window's icon, its close button and, on some
// desktops, more buttons; each about as wide as the bar is high.
constexpr int titleBarButtons = 4;

// How wide a title bar button is, in heights of the bar's font.
constexpr double buttonPerFontHeight = 5.0 / 3.0;

// A title font the desktop does not tell may well be larger than Qt's guess
// at it: a quarter more room for the title.
constexpr int unknownFontMarginDivisor = 4;

TitleFontSource &titleFontSource()
{
    static TitleFontSource source;
    return source;
}

// The boxes' texts keep the context they were first translated in.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(QtServices)
};

std::unique_ptr<QMessageBox> newBox(QMessageBox::Icon icon, const QString &text, QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(icon, AppInfo::applicationTitle(), text, QMessageBox::NoButton, parent);
    box->setTextFormat(Qt::PlainText);
    if (!parent)
        box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box;
}

// The window the user is looking at, to carry a box that concerns it.
QWidget *frontWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget *window : windows) {
        if (window->isVisible() && window->isWindow() && !window->isModal())
            return window;
    }
    return nullptr;
}

} // namespace

namespace {

// How long an answered notice waits for what its answer runs.
constexpr int answeredWaitLimitMs = 2000;

std::unique_ptr<QMessageBox> newAnswerableBox(QWidget *parent, const QString &text, MessageIcon icon,
                                              MessageButtons buttons)
{
    auto box = newBox(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, text, parent);
    if (buttons == MessageButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    fitTitle(box.get());
    return box;
}

// Runs answered and waits, the box still shown, until it calls back or the
// time limit passes. A call back that comes later finds nothing to end.
void waitFor(const Messages::Answered &answered)
{
    QEventLoop waiting;
    const QPointer<QEventLoop> stillWaiting(&waiting);
    QTimer::singleShot(answeredWaitLimitMs, &waiting, &QEventLoop::quit);
    bool calledBack = false;
    auto closeBox = [stillWaiting, &calledBack] {
        if (stillWaiting) {
            calledBack = true;
            stillWaiting->quit();
        }
    };
    answered(closeBox);
    if (!calledBack)
        waiting.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

MessageAnswer show(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons)
{
    const auto box = newAnswerableBox(parent, text, icon, buttons);
    const int answer = box->exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

void showNotice(QWidget *parent, const QString &text, MessageIcon icon, const Messages::Answered &answered)
{
    const auto box = newAnswerableBox(parent, text, icon, MessageButtons::Ok);
    // Before the box closes: the answer's click or key has just reached it.
    bool once = false;
    QObject::connect(box.get(), &QMessageBox::buttonClicked, box.get(), [&once, &answered] {
        if (!std::exchange(once, true))
            waitFor(answered);
    });
    box->exec();
}

namespace {

void openUnopenedAddressBox(const QUrl &url)
{
    QMessageBox *box = newBox(QMessageBox::Warning,
                              Texts::tr("The web browser could not be started. To see the page, copy its "
                                        "address below into a web browser."),
                              frontWindow())
                           .release();
    box->setObjectName(QStringLiteral("browserFailed"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setStandardButtons(QMessageBox::Ok);
    box->setDetailedText(QString::fromLatin1(url.toEncoded()));
    // The address is the point of the box: shown from the start.
    const auto buttons = box->buttons();
    for (QAbstractButton *button : buttons) {
        if (box->buttonRole(button) == QMessageBox::ActionRole)
            button->click();
    }
    fitTitle(box);
    box->open();
}

} // namespace

void showUnopenedAddress(const QUrl &url)
{
    qCWarning(lcProgram, "the web browser could not be started");
    QTimer::singleShot(0, qApp, [url] { openUnopenedAddressBox(url); });
}

int titleBarWidth(const QWidget *window, const QString &title)
{
    // The window manager draws the title, in its own font. Qt's guess at it:
    // the title font of Qt's platform theme where it has one, else the
    // application's, bold as most title bars are.
    QFont guess = QApplication::font("QMdiSubWindowTitleBar");
    guess.setBold(true);
    int textWidth = QFontMetrics(guess).horizontalAdvance(title);
    int buttonWidth = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    const TitleFontSource &source = titleFontSource();
    if (const std::optional<QFont> desktopFont = source ? source() : std::nullopt) {
        // Where the title is drawn in Qt's own title bar (Wayland on GNOME),
        // the guess is nearer: the wider of the two holds for both.
        const QFontMetrics metrics(*desktopFont);
        textWidth = std::max(textWidth, metrics.horizontalAdvance(title));
        // A bar grows with its font, and its buttons with the bar: KDE's
        // Breeze, among the roomiest, gives each button about one and a half
        // times the font's height, and spacing.
        buttonWidth = std::max(buttonWidth, qCeil(metrics.height() * buttonPerFontHeight));
    } else {
        textWidth += textWidth / unknownFontMarginDivisor;
    }
    return textWidth + titleBarButtons * buttonWidth;
}

void setTitleFontSource(TitleFontSource source)
{
    titleFontSource() = std::move(source);
}

void fitTitle(QMessageBox *box)
{
    // The box fixes its own size from its layout's each time it is shown,
    // over any minimum width or resize, and Qt offers no width of its own
    // for it (a style sheet would change how it is drawn): a strut in the
    // layout is the one way to keep it wide. That layout being a grid is
    // Qt's own choice, so it is checked; a Qt that changes it costs only the
    // strut, never the box.
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int strut = titleBarWidth(box, box->windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace MessageBoxes
