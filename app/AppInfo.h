#pragma once

class QIcon;
class QString;

namespace AppInfo {

// Caption of message boxes: "KZ Duda Zizi Zadura".
QString applicationTitle();
// Designed caption of every window: "KZ Life Path  Number v1.40".
QString windowCaption();

// Names, window behaviour and caches for the whole process; called once the
// application object exists.
void configureApplication();

// The program's own icon, rendered from its SVG at each size it is shown in.
QIcon applicationIcon();

// Names of the per-user settings store and of the instance lock.
inline constexpr const char *organizationName = "KZSoftware";
inline constexpr const char *applicationName = "KZLifePathNumber";
// The desktop entry's name, without ".desktop", as the build names it.
inline constexpr const char *desktopId = KZ_APP_ID;

} // namespace AppInfo
