#pragma once

#include <QPalette>

class QColor;
class QFont;
class QLabel;
class QWidget;

// Colours and fonts shared by the windows.
namespace Look {

QColor readingBlue();  // RGB 124, 165, 231

// Verdana where installed, else DejaVu Sans, which has close metrics.
QFont verdana(double pointSize, bool bold = false, bool underline = false);
// MS Sans Serif where installed, else Liberation Sans.
QFont msSansSerif(double pointSize);

// Light blue with white text for the window, its frames, boxes and lists;
// buttons light blue with the system's button text.
void paintReadingWindow(QWidget *window);
// The same for every window of this window's class, as a class palette. The
// style caches its drawings by palette, and a class palette is one palette
// for all windows of the class, however many are opened in a run.
void paintReadingWindowClass(QWidget *window);
// Text of the given role in the given colour, for the widget and its children.
void setTextColour(QWidget *widget, const QColor &colour, QPalette::ColorRole role = QPalette::WindowText);
// Makes a label big enough for its text: a wrapping label grows downwards,
// a single-line one grows to the right, or leftwards where the window ends.
void growToFit(QLabel *label);
// Places a window in the middle of its screen's free area.
void centreOnScreen(QWidget *window);
// Opaque background of the given colour.
void setBackground(QWidget *widget, const QColor &colour);

} // namespace Look
