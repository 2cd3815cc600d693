#include "QtServices.h"

#include "AppInfo.h"
#include "InstanceChannel.h"
#include "MessageBoxes.h"
#include "PlatformActivation.h"
#include "PlatformBrowser.h"
#include "PlatformInstance.h"
#include "PlatformPrinting.h"
#include "PlatformSettings.h"
#include "SingleInstance.h"
#include "Translations.h"

#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QGuiApplication>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace {

// How long a second start's window stays after the running copy has asked to
// come forward with its token.
constexpr int handOverGraceMs = 300;

} // namespace

QtServices::QtServices() = default;

QtServices::~QtServices() = default;

void QtServices::openUrl(const QUrl &url)
{
    Platform::openUrl(url, [url] {
        Translations::installQtTexts();
        MessageBoxes::showUnopenedAddress(url);
    });
}

qsizetype QtServices::longestAddress()
{
    return Platform::longestAddress();
}

MessageAnswer QtServices::showMessage(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons)
{
    Translations::installQtTexts();
    return MessageBoxes::show(parent, text, icon, buttons);
}

void QtServices::showNotice(QWidget *parent, const QString &text, MessageIcon icon, const Answered &answered)
{
    Translations::installQtTexts();
    MessageBoxes::showNotice(parent, text, icon, answered);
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
    QObject::connect(m_channel.get(), &InstanceChannel::called, m_channel.get(),
                     [called = std::move(called)](const QByteArray &token) {
                         Platform::useActivationToken(token);
                         called();
                     });
}

void QtServices::callRunningCopy(std::function<void()> done)
{
    if (m_channelName.isEmpty()) {
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(done));
        return;
    }
    Platform::allowRunningCopyToComeForward();
    InstanceChannel::call(m_channelName, {}, [done = std::move(done)](bool) { done(); });
}

void QtServices::handFocusToRunningCopy(std::function<void()> done)
{
    // Asked while the box the user answered is still shown.
    const QByteArray token = Platform::activationToken();
    if (token.isEmpty() || m_channelName.isEmpty()) {
        QTimer::singleShot(0, QCoreApplication::instance(), std::move(done));
        return;
    }
    // The running copy answers once it has asked to come forward; the
    // compositor weighs that while this copy's window is still there, so it
    // stays a moment more.
    InstanceChannel::call(m_channelName, token, [done = std::move(done)](bool) {
        QTimer::singleShot(handOverGraceMs, QCoreApplication::instance(), done);
    });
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
    // Loaded on the first print, so that a session that never prints never
    // loads Qt's printing; where it could not be, tried again on the next.
    if (!m_printing)
        m_printing = Platform::loadPrinting();
    return m_printing ? m_printing->print(parent, document) : PrintOutcome::Failed;
}
