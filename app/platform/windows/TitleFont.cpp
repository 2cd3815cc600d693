#include "PlatformTitleFont.h"

#include <QString>

#include <algorithm>
#include <iterator>
#include <windows.h>

namespace Platform {

namespace {

// The resolution Windows gives sizes at when it scales nothing.
constexpr int unscaledDpi = 96;

} // namespace

std::optional<QFont> titleBarFont()
{
    // Windows draws captions in the caption font of its non-client metrics,
    // sized in pixels at the system's resolution.
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof(metrics);
    if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0))
        return std::nullopt;
    const LOGFONTW &caption = metrics.lfCaptionFont;
    // The name ends at its first null, or with its array where it has none.
    const auto &face = caption.lfFaceName;
    const QString family = QString::fromWCharArray(
        std::data(face), std::find(std::begin(face), std::end(face), L'\0') - std::begin(face));
    if (family.isEmpty() || caption.lfHeight == 0)
        return std::nullopt;
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    QFont font(family);
    // Qt's pixels are the unscaled ones.
    const int pixels = MulDiv(caption.lfHeight < 0 ? -caption.lfHeight : caption.lfHeight, unscaledDpi,
                              dpi > 0 ? dpi : unscaledDpi);
    font.setPixelSize(pixels > 0 ? pixels : 1);
    if (caption.lfWeight > 0)
        font.setWeight(QFont::Weight(caption.lfWeight));
    font.setItalic(caption.lfItalic != 0);
    return font;
}

} // namespace Platform
