#pragma once

#include <QString>

#include <optional>

// One seam between the platforms, defined once in linux/Settings.cpp and
// once in windows/Settings.cpp; the build chooses the folder.
namespace Platform {

// The per-user settings store. Reading answers nullopt for a missing,
// unreadable or mistyped value, and never blocks; writing answers whether
// the value reached the store.
std::optional<QString> readSetting(const QString &key);
bool writeSetting(const QString &key, const QString &value);

} // namespace Platform
