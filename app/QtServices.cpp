#include "QtServices.h"

#include "AppInfo.h"
#include "InstanceChannel.h"
#include "Logging.h"
#include "MessageBoxes.h"
#include "Platform.h"
#include "PrintedPages.h"
#include "SingleInstance.h"
#include "Translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <chrono>

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

namespace {

// The texts of the services, translated in the "QtServices" context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(QtServices)
};

// Every box of the program: titled with its name, with Qt's own texts on its
// buttons, its text as plain text. A box of no window of its own (a second
// start's) is not to be hidden behind a window kept on top, the farewell
// window of the copy running.
std::unique_ptr<QMessageBox> newBox(QMessageBox::Icon icon, const QString &text, QWidget *parent)
{
    Translations::installQtTexts();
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

// No browser took the address: the user is told so, with the address shown
// whole and selectable, so that nothing typed for a referral is lost.
void showUnopened(const QUrl &url)
{
    qCWarning(lcProgram, "the web browser could not be started");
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
    MessageBoxes::fitTitle(box);
    box->open();
}

} // namespace

void QtServices::openUrl(const QUrl &url)
{
    // Told later, even where the platform knows at once, so the box never
    // opens inside the click that asked for the page.
    Platform::openUrl(url, [url] { QTimer::singleShot(0, qApp, [url] { showUnopened(url); }); });
}

qsizetype QtServices::longestAddress()
{
    return Platform::longestAddress();
}

MessageAnswer QtServices::showMessage(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons)
{
    const auto box = newBox(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information, text, parent);
    if (buttons == MessageButtons::YesNo) {
        box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box->setDefaultButton(QMessageBox::Yes);
        box->setEscapeButton(QMessageBox::No);
    } else {
        box->setStandardButtons(QMessageBox::Ok);
        box->setDefaultButton(QMessageBox::Ok);
    }
    MessageBoxes::fitTitle(box.get());
    const int answer = box->exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return answer == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

QDate QtServices::today()
{
    return QDate::currentDate();
}

void QtServices::seedRandom()
{
    const auto ticks = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    m_random.seed(static_cast<quint32>(ticks) ^ static_cast<quint32>(static_cast<quint64>(ticks) >> 32));
}

double QtServices::randomUnit()
{
    return m_random.generateDouble();
}

void QtServices::clearClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return;
    // Only what this program put there: text the user copied in another
    // program is theirs to keep.
    if (clipboard->ownsClipboard())
        clipboard->clear(QClipboard::Clipboard);
    // X11's selection, pasted with the middle button, is a clipboard too.
    if (clipboard->supportsSelection() && clipboard->ownsSelection())
        clipboard->clear(QClipboard::Selection);
}

void QtServices::endProcess(int exitCode)
{
    QCoreApplication::exit(exitCode);
}

InstanceLock QtServices::lockSingleInstance()
{
    const QString folder = Platform::instanceLockFolder();
    if (folder.isEmpty())
        return InstanceLock::Unavailable;
    const QString path = folder + QLatin1Char('/') + QLatin1String(AppInfo::applicationName) + QStringLiteral(".lock");
    m_channelName = SingleInstance::channelBeside(path);
    return SingleInstance::take(path, m_lock);
}

void QtServices::answerSecondStarts(std::function<void()> called)
{
    // Only the lock's holder listens, so no other copy's channel is taken over.
    if (!m_lock || m_channelName.isEmpty())
        return;
    m_channel = std::make_unique<InstanceChannel>();
    if (!m_channel->listen(m_channelName)) {
        m_channel.reset();
        return;
    }
    QObject::connect(m_channel.get(), &InstanceChannel::called, m_channel.get(), std::move(called));
}

void QtServices::callRunningCopy(std::function<void()> done)
{
    if (m_channelName.isEmpty()) {
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(done));
        return;
    }
    Platform::allowRunningCopyToComeForward();
    InstanceChannel::call(m_channelName, [done = std::move(done)](bool) { done(); });
}

std::optional<QString> QtServices::readSetting(const QString &key)
{
    return Platform::readSetting(key);
}

bool QtServices::writeSetting(const QString &key, const QString &value)
{
    return Platform::writeSetting(key, value);
}

PrintOutcome QtServices::print(QWidget *parent, const QTextDocument &document)
{
    // The dialog's texts are Qt's own.
    Translations::installQtTexts();
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    // A printer brings its own paper; a file takes the paper of the
    // reader's country.
    if (printer.outputFormat() == QPrinter::PdfFormat)
        printer.setPageSize(PrintedPages::paperFor(QLocale()));
    QPrintDialog dialog(&printer, parent);
    // The whole reading, always: it is a page or two.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize
                      | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog.exec() != QDialog::Accepted)
        return PrintOutcome::Cancelled;
    if (PrintedPages::print(document, printer) == 0) {
        qCWarning(lcProgram, "the reading could not be printed");
        return PrintOutcome::Failed;
    }
    return PrintOutcome::Printed;
}
