#pragma once

class QWidget;

// Tells assistive tools what the program's own widget classes are: link
// labels are links that can be pressed, the plain top-level windows are
// windows, drop-down lists go by their accessible names. While a screen
// reader listens, a text box answers its focus-in only once the reader has
// been told of the focus.
namespace Accessibility {

void install();

// Keeps a widget out of what assistive tools see of its window: one that is
// there only by design, out of sight and of no use to anybody. Its container
// must be a plain widget or a frame box.
void leaveOut(QWidget *widget);

} // namespace Accessibility
