#pragma once

#include <QtGlobal>

#include <optional>

class QString;

// The per-user settings store.
class SettingsStore
{
public:
    Q_DISABLE_COPY_MOVE(SettingsStore)
    virtual ~SettingsStore() = default;

    // Reading answers nullopt for a missing or unreadable value; writing
    // answers whether the value reached the store.
    virtual std::optional<QString> readSetting(const QString &key) = 0;
    virtual bool writeSetting(const QString &key, const QString &value) = 0;

protected:
    SettingsStore() = default;
};
