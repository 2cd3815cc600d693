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

void place(QWidget *widget, int left, int top, int width, int height);

} // namespace Twips
