#include "SettingsFile.h"

#include "AppInfo.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace SettingsFile {

namespace {

// How long a write waits for another process to let go of the file's lock.
constexpr int lockWaitMs = 1000;

State stateOf(const struct stat &info)
{
    if (!S_ISREG(info.st_mode))
        return State::NotAFile;
    return info.st_size > maximumSize ? State::Oversized : State::Usable;
}

// What the file holds, or nullopt where it must be left alone. Opened without
// blocking and checked again once open, so nothing swapped in meanwhile is
// read either.
std::optional<QByteArray> load(const QString &path)
{
    switch (inspect(path)) {
    case State::Absent:
    case State::Oversized:
        return QByteArray();
    case State::NotAFile:
        return std::nullopt;
    case State::Usable:
        break;
    }
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return std::nullopt;
    struct stat info = {};
    std::optional<QByteArray> contents;
    if (::fstat(fd, &info) == 0 && stateOf(info) != State::NotAFile) {
        contents = QByteArray();
        if (stateOf(info) == State::Usable) {
            QFile file;
            if (file.open(fd, QIODevice::ReadOnly))
                *contents = file.read(maximumSize);
        }
    }
    ::close(fd);
    return contents;
}

// A write is prepared on a private copy, so QSettings never writes, locks or
// replaces the real path itself.
bool makeCopy(QTemporaryFile &copy, const QByteArray &contents)
{
    copy.setFileTemplate(QDir::tempPath() + QStringLiteral("/kzlifepath-XXXXXX.conf"));
    const bool written = copy.open() && copy.write(contents) == contents.size() && copy.flush();
    copy.close();
    return written;
}

std::optional<QString> valueIn(const QString &path, const QString &key)
{
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(key);
    if (settings.status() == QSettings::AccessError || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

} // namespace

QString path()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/')
        + QLatin1String(AppInfo::organizationName) + QLatin1Char('/') + QLatin1String(AppInfo::applicationName)
        + QStringLiteral(".conf");
}

State inspect(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat info = {};
    if (::lstat(name.constData(), &info) != 0)
        return State::Absent;
    if (S_ISLNK(info.st_mode) && ::stat(name.constData(), &info) != 0)
        return State::NotAFile; // a link to nothing: writing would create its target
    return stateOf(info);
}

std::optional<QString> read(const QString &path, const QString &key)
{
    // Parsed from a private copy, as a write is prepared: QSettings keeps
    // the files it has read in a cache of its own, and Qt 6.8 took a file
    // just replaced by one of the same size for the one it had cached, so a
    // value just written read back as the one before. The copy also keeps a
    // file swapped for a FIFO from stalling the read.
    if (inspect(path) != State::Usable)
        return std::nullopt;
    const std::optional<QByteArray> contents = load(path);
    QTemporaryFile copy;
    if (!contents || !makeCopy(copy, *contents))
        return std::nullopt;
    return valueIn(copy.fileName(), key);
}

bool write(const QString &path, const QString &key, const QString &value)
{
    // The lock other copies take through QSettings; a FIFO or a folder in
    // its place is left alone.
    const QString lockPath = path + QStringLiteral(".lock");
    if (inspect(lockPath) == State::NotAFile)
        return false;
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QLockFile lock(lockPath);
    if (!lock.tryLock(lockWaitMs))
        return false;

    const std::optional<QByteArray> contents = load(path);
    if (!contents)
        return false;
    QTemporaryFile copy;
    if (!makeCopy(copy, *contents))
        return false;
    {
        QSettings settings(copy.fileName(), QSettings::IniFormat);
        settings.setValue(key, value);
        settings.sync();
        if (settings.status() == QSettings::AccessError)
            return false;
    }
    // Lines it could not parse may stay, yet the value may well be there.
    if (valueIn(copy.fileName(), key) != value)
        return false;
    QFile written(copy.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return false;

    // Through a link to a regular file, the file it points at is replaced
    // and the link stays.
    const QFileInfo target(path);
    QSaveFile out(target.isSymLink() ? target.canonicalFilePath() : path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(written.readAll());
    return out.commit();
}

} // namespace SettingsFile
