#pragma once

#include <QString>

// One seam between the platforms, defined once in linux/Licences.cpp and
// once in windows/Licences.cpp; the build chooses the folder.
namespace Platform {

// The file that tells the user the program's terms and the licences of
// what it is linked with, where the program is installed.
QString licencesFile();

} // namespace Platform
