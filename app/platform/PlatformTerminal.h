#pragma once

// One seam between the platforms, defined once in linux/Terminal.cpp and
// once in windows/Terminal.cpp; the build chooses the folder.
namespace Platform {

// Makes what the program writes to its standard output and error reach the
// terminal it was started from, where the platform does not connect a
// graphical program to one by itself; called only when there is something
// to write. Answers whether the output reaches anyone: a terminal, or a
// file or pipe it was given.
bool attachToTerminal();

} // namespace Platform
