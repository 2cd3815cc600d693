#pragma once

#include <QtGlobal>

#include <optional>

class QString;

// The per-user settings file, read and written only where it is a regular
// file of the program's own. What is found at its path is looked at before
// anything opens it:
// - nothing there: no stored value; a write creates the file;
// - a regular file (or a link to one) up to maximumSize: read and written;
// - a larger regular file: corrupt, so not parsed; a write replaces it whole;
// - a FIFO, socket, device, directory, or a link to one of these or to
//   nothing: no stored value, never opened, never written through or replaced.
// Writes go to a new file that replaces the old one in one step, and are
// skipped when another process holds the file's lock for more than a second.
namespace SettingsFile {

inline constexpr qint64 maximumSize = qint64{64} * 1024;

// Where QSettings keeps the program's settings, in its own format.
QString path();

enum class State {
    Absent,    // nothing at the path
    Usable,    // a regular file within the size limit
    Oversized, // a regular file beyond it
    NotAFile,  // anything else: never opened, never replaced
};

// Looks at the path, following a link only to see what it points at.
State inspect(const QString &path);

std::optional<QString> read(const QString &path, const QString &key);
bool write(const QString &path, const QString &key, const QString &value);

} // namespace SettingsFile
