#pragma once

#include <QLibrary>

class QLatin1String;
class QObject;

namespace Modules {

// The instance of the program's module by that file name, from the folder
// the build and the package put the modules in, beside the program's own;
// null where it cannot be loaded, with why in the log, after what is
// missing for want of it.
QObject *load(QLatin1String fileName, const char *missing, QLibrary::LoadHints hints = {});

} // namespace Modules
