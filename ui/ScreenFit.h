#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// Keeps every window on its screen: a window whose designed size, frame
// included, does not fit the screen's free area shows its content in a
// scroll area instead, and a window's frame is placed inside that area, so
// its title bar and every control can be reached.
namespace ScreenFit {

// Where a frame goes: no larger than the free area, and moved the least that
// puts it inside.
QRect fitted(QRect frame, QRect available);
// A frame of that size in the middle of the free area, inside it.
QRect centred(QSize frame, QRect available);

// Shrinks a window not yet shown that would not fit its screen (or the one
// given), its content then in a scroll area; answers whether it had to.
bool fitSize(QWidget *window, const QScreen *screen = nullptr);
// Centres the window's frame on its screen's free area.
void centre(QWidget *window);
// Puts the window's frame at the point, or as near as keeps it on the
// screen that shows the point.
void placeAt(QWidget *window, QPoint frameTopLeft);

} // namespace ScreenFit
