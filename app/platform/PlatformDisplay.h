#pragma once

#include <QByteArray>

// One seam between the platforms, defined once in linux/Display.cpp and
// once in windows/Display.cpp; the build chooses the folder.
namespace Platform {

// Whether a graphical display may be reached at all, decided before Qt is
// asked to open one.
bool displayMayBeReachable();
// The package of the system that brings a Qt platform plugin by that name,
// or null where the platform has no such thing or the name is unknown.
const char *packageOfPlatformPlugin(const QByteArray &plugin);

} // namespace Platform
