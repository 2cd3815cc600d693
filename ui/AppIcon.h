#pragma once

class QIcon;

namespace AppIcon {

// The program's own icon, rendered from its SVG at each size it is shown in.
QIcon icon();

} // namespace AppIcon
