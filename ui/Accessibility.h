#pragma once

class QWidget;

// Tells assistive tools what the program's own widget classes are: link
// labels are links that can be pressed, drop-down lists go by their
// accessible names. Everything else is Qt's own unless a window of the
// program asks for more below, so Qt's dialogs are left as Qt makes them.
namespace Accessibility {

void install();

// A window of the program takes these interfaces for its own widgets: a
// plain widget as the window is a window, not a pane, and its plain widgets
// leave out the children left out below. Called first in the window's
// constructor, before any widget of it is made (an assistive tool may ask
// for a widget's interface as soon as it exists).
void adopt(QWidget *window);

// While a screen reader listens, each text box of the window, as it has them
// now, answers its focus-in only once the reader has been told of the focus.
void tellFocusFirst(QWidget *window);

// Keeps a widget out of what assistive tools see of its window: one that is
// there only by design, out of sight and of no use to anybody. Its container
// must be a frame box, or a plain widget of an adopting window.
void leaveOut(QWidget *widget);

} // namespace Accessibility
