#pragma once

#include "AppInfo.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

// Points the program's per-user folders into a temporary home and names the
// application as the program does, so the real services touch nothing of
// the user's. Answers whether the home could be made.
[[nodiscard]] inline bool useTemporaryHome(const QTemporaryDir &home)
{
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.filePath(QStringLiteral("config"))));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(home.filePath(QStringLiteral("runtime"))));
    QCoreApplication::setOrganizationName(QLatin1String(AppInfo::organizationName));
    QCoreApplication::setApplicationName(QLatin1String(AppInfo::applicationName));
    return home.isValid();
}
