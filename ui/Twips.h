#pragma once

#include <QRect>
#include <QtMath>

class QWidget;

// The windows are designed in twips; 15 twips make one device-independent
// pixel. All placing goes through here so the rounding is the same everywhere.
namespace Twips {

constexpr int toPixels(int twips)
{
    return twips >= 0 ? (twips + 7) / 15 : -((-twips + 7) / 15);
}

constexpr QRect rect(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}

// The designed rectangle inside a parent of the given width, mirrored across
// that width for a right-to-left reader.
constexpr QRect mirrored(QRect designed, int parentWidth, bool rightToLeft)
{
    return rightToLeft
        ? QRect(parentWidth - designed.x() - designed.width(), designed.y(), designed.width(), designed.height())
        : designed;
}

// Gives the widget its designed geometry, in pixels, as the reader's
// direction has it: the parent must have its designed size already.
void setDesignedGeometry(QWidget *widget, QRect designed);
void place(QWidget *widget, int left, int top, int width, int height);

} // namespace Twips
