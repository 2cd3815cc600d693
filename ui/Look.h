#pragma once

#include <QFlags>
#include <QPalette>
#include <QWidgetList>

class QColor;
class QFont;
class QLabel;
class QWidget;

// Colours, fonts and sizes shared by the windows, as they were designed.
namespace Look {

// The designed colours.
QColor readingBlue();     // RGB 124, 165, 231: the main and result windows
QColor navy();            // the farewell window's frames
QColor offerBlue();       // the text of the offer links
QColor forumButtonBlue(); // the caption of the farewell window's forum button
QColor catalogueYellow(); // the farewell window's catalogue link

// The designed point sizes.
namespace PointSize {
inline constexpr double body = 8.25; // every window's text, buttons and boxes
inline constexpr double promotion = 9;
inline constexpr double heading = 9.75;
inline constexpr double forumButton = 14.25;
inline constexpr double farewellCaption = 18;
} // namespace PointSize

// The program's icon as a picture in a window, in device-independent pixels.
inline constexpr int pictureSize = 32;

enum class FontStyle { Plain = 0x0, Bold = 0x1, Underline = 0x2 };
Q_DECLARE_FLAGS(FontStyles, FontStyle)

// Verdana where installed, else DejaVu Sans, which has close metrics.
QFont verdana(double pointSize, FontStyles styles = FontStyle::Plain);
// MS Sans Serif where installed, else Liberation Sans.
QFont msSansSerif(double pointSize);
// Where the program speaks Chinese or Japanese, both fonts above come with a
// CJK font after their own family, in the reader's forms of Han characters.

// While one lives, the fonts above leave out their fallbacks for scripts
// other than the designed fonts' own where the language in use writes in
// those: each costs a search through all the system's fonts before the
// window can be drawn. Once the window has been drawn, its widgets that
// took those fonts get the fallbacks, for names typed in any script. For
// the window made while it lives, and shown at once.
class FallbacksAfterFirstPaint
{
public:
    explicit FallbacksAfterFirstPaint(QWidget *window);
    ~FallbacksAfterFirstPaint();
    Q_DISABLE_COPY_MOVE(FallbacksAfterFirstPaint)
};

// The desktop's font, which the menu bar and the message boxes keep, with
// the same CJK font after it: once, after the language is chosen.
void preferHanFormsInDesktopFont();

// Every colour of the desktop the windows were designed on, in every role
// and state. A designed window starts from these rather than from the
// desktop's theme, so a designed background never meets a text colour of
// the theme's, or the reverse, and the window looks the same on any theme.
QPalette designPalette();

// Light blue with white text for the window, its frames, boxes and lists;
// buttons light blue with the design's button text.
void paintReadingWindow(QWidget *window);
// Text of the given role in the given colour, for the widget and its children.
void setTextColour(QWidget *widget, const QColor &colour, QPalette::ColorRole role = QPalette::WindowText);
// Makes a label big enough for its text: a wrapping label grows downwards,
// a single-line one grows to the right, or leftwards where the window ends
// (mirrored for a right-to-left reader).
void growToFit(QLabel *label);
// Chinese and Japanese texts of a window, once they are all in place: each
// control's text in the CJK font first, then room for its lines, which that
// font sets a third taller than the designed fonts: each label that would
// cut them off grows, downwards or, where the text is centred, both ways,
// and stays inside its parent. Controls in other scripts keep their
// designed fonts and places.
void fitCjkTexts(QWidget *window);
// Opaque background of the given colour.
void setBackground(QWidget *widget, const QColor &colour);
// Tab moves through the widgets in the order given.
void setTabChain(const QWidgetList &chain);

} // namespace Look

Q_DECLARE_OPERATORS_FOR_FLAGS(Look::FontStyles)
