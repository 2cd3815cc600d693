#pragma once

class QString;

// Who the program is: the names under which it stores settings and appears
// on the desktop, its version and its captions.
namespace AppInfo {

// Caption of message boxes: "KZ Duda Zizi Zadura".
QString applicationTitle();
// Caption of the main, about and farewell windows: "KZ Life Path  Number v"
// and the version. The result window has a caption of its own.
QString windowCaption();
// "1.40": the build's project version.
QString version();

// Names of the per-user settings store and of the instance lock.
inline constexpr const char *organizationName = "KZSoftware";
inline constexpr const char *applicationName = "KZLifePathNumber";
// The desktop entry's name, without ".desktop", as the build names it.
inline constexpr const char *desktopId = KZ_APP_ID;

} // namespace AppInfo
