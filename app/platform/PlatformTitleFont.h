#pragma once

#include <QFont>

#include <optional>

// One seam between the platforms, defined once in linux/TitleFont.cpp and
// once in windows/TitleFont.cpp; the build chooses the folder.
namespace Platform {

// Starts learning the desktop's title font where a service tells it later
// (GNOME's settings portal, asked without waiting), and follows its changes
// from then on. Once the application exists; a second call starts anew.
void followTitleBarFont();

// The font the desktop's title bars are drawn in, as the desktop tells
// it; nullopt where it tells none the program can read, or has not told
// yet. Never waits and starts no process: each message box asks it. A font
// changed meanwhile counts.
std::optional<QFont> titleBarFont();

} // namespace Platform
