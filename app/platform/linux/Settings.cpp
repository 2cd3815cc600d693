/*
 * Reads and writes single settings in the per-user settings file at its standard path.
 */
#include "PlatformSettings.h"
#include "SettingsFile.h"

namespace Platform {

// Empty when the file is missing or unusable, or the key holds no string.
std::optional<QString> readSetting(const QString &key)
{
    return SettingsFile::read(SettingsFile::path(), key);
}

bool writeSetting(const QString &key, const QString &value)
{
    return SettingsFile::write(SettingsFile::path(), key, value);
}

} // namespace Platform
