#pragma once

// Tells assistive tools what the program's own widget classes are: link
// labels are links that can be pressed, the plain top-level windows are
// windows.
namespace Accessibility {

void install();

} // namespace Accessibility
