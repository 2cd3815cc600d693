#include "QtServices.h"

#include "AppInfo.h"

#include <QClipboard>
#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>

#include <chrono>

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

void QtServices::openUrl(const QUrl &url)
{
    QDesktopServices::openUrl(url);
}

MessageAnswer QtServices::showMessage(QWidget *parent, const QString &text, MessageIcon icon,
                                      MessageButtons buttons)
{
    // A lone carriage return separates lines in the program's texts; Qt's
    // labels only break on a line feed.
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));

    QMessageBox box(icon == MessageIcon::Stop ? QMessageBox::Critical : QMessageBox::Information,
                    AppInfo::applicationTitle(), shown, QMessageBox::NoButton, parent);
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
    if (QClipboard *clipboard = QGuiApplication::clipboard())
        clipboard->clear(QClipboard::Clipboard);
}

void QtServices::endProcess(int exitCode)
{
    QCoreApplication::exit(exitCode);
}

InstanceLock QtServices::lockSingleInstance()
{
    // The runtime folder is the user's own, so no other user's lock can get in
    // the way; QLockFile notices a lock whose process has died and takes it over.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        return InstanceLock::Unavailable;
    m_lock = std::make_unique<QLockFile>(folder + QLatin1Char('/')
                                         + QLatin1String(AppInfo::applicationName)
                                         + QStringLiteral(".lock"));
    // A running copy's lock never goes stale with age, only with its process.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0))
        return InstanceLock::Acquired;
    const bool held = m_lock->error() == QLockFile::LockFailedError;
    m_lock.reset();
    return held ? InstanceLock::HeldElsewhere : InstanceLock::Unavailable;
}

std::optional<QString> QtServices::readSetting(const QString &key)
{
    const QSettings settings;
    const QVariant value = settings.value(key);
    if (settings.status() == QSettings::AccessError || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool QtServices::writeSetting(const QString &key, const QString &value)
{
    {
        QSettings settings;
        settings.setValue(key, value);
        settings.sync();
        switch (settings.status()) {
        case QSettings::NoError:
            return true;
        case QSettings::AccessError:
            return false;
        case QSettings::FormatError:
            // Lines it could not parse are carried over, yet the value may
            // well have been written: read it back to know.
            break;
        }
    }
    return readSetting(key) == value;
}
