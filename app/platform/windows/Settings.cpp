#include "AppInfo.h"
#include "PlatformSettings.h"

#include <QSettings>

#include <memory>

namespace Platform {

namespace {

// HKEY_CURRENT_USER\Software\<publisher>\<program>: the user's own part of
// the registry.
std::unique_ptr<QSettings> userStore()
{
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QLatin1String(AppInfo::organizationName),
                                       QLatin1String(AppInfo::applicationName));
}

} // namespace

std::optional<QString> readSetting(const QString &key)
{
    const auto store = userStore();
    const QVariant value = store->value(key);
    // A number, a binary value or a list where text belongs counts as nothing
    // stored, as does a key that cannot be read.
    if (store->status() != QSettings::NoError || value.typeId() != QMetaType::QString)
        return std::nullopt;
    return value.toString();
}

bool writeSetting(const QString &key, const QString &value)
{
    const auto store = userStore();
    store->setValue(key, value);
    store->sync();
    return store->status() == QSettings::NoError && store->value(key).toString() == value;
}

} // namespace Platform
