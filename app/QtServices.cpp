#include "QtServices.h"

#include "AppInfo.h"
#include "Logging.h"
#include "Platform.h"
#include "PrintedPages.h"
#include "SingleInstance.h"
#include "Translations.h"

#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QLockFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QUrl>

#include <chrono>

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

namespace {

// Swallows what Qt logs while it hands over an address: it names the whole
// address, and a referral's carries what the user typed.
void quiet(QtMsgType, const QMessageLogContext &, const QString &)
{
}

} // namespace

void QtServices::openUrl(const QUrl &url)
{
    const QtMessageHandler previous = qInstallMessageHandler(quiet);
    const bool opened = QDesktopServices::openUrl(url);
    qInstallMessageHandler(previous);
    if (!opened)
        qCWarning(lcProgram, "the web browser could not be started");
}

qsizetype QtServices::longestAddress()
{
    return Platform::longestAddress();
}

MessageAnswer QtServices::showMessage(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons)
{
    // The box's buttons are Qt's own texts.
    Translations::installQtTexts();
    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information,
                    AppInfo::applicationTitle(), text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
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
    return SingleInstance::take(
        folder + QLatin1Char('/') + QLatin1String(AppInfo::applicationName) + QStringLiteral(".lock"), m_lock);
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
