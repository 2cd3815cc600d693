#pragma once

// One seam between the platforms, defined once in linux/Terminal.cpp and
// once in windows/Terminal.cpp; the build chooses the folder.
namespace Platform {

// Makes what the program writes to its standard output and error reach the
// terminal it was started from, where the platform does not connect a
// graphical program to one by itself; called only when there is something
// to write.
void attachToTerminal();

} // namespace Platform
