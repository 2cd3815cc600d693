#pragma once

class QWidget;

// The program's windows are fixed in size: their title bars offer closing
// and, for a main window, minimising, never maximising.
namespace FixedWindow {

// Takes maximising and full screen off the window's title bar and its window
// menu, and turns back a maximising that reaches the window all the same.
// Call it before the window is first shown, after any other window flag.
void offerNoMaximising(QWidget *window);

} // namespace FixedWindow
