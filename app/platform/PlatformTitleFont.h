#pragma once

#include <QFont>

#include <optional>

// One seam between the platforms, defined once in linux/TitleFont.cpp and
// once in windows/TitleFont.cpp; the build chooses the folder.
namespace Platform {

// The font the desktop's title bars are drawn in, as the desktop tells
// it; nullopt where it tells none the program can read. Read anew on each
// call, so a font changed meanwhile counts.
std::optional<QFont> titleBarFont();

} // namespace Platform
