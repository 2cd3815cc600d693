#include "Modules.h"
#include "PlatformPrinting.h"
#include "PrintModule.h"

namespace Platform {

// The module stays loaded for the life of the process, its object with it.
Printing *loadPrinting()
{
    return qobject_cast<Printing *>(Modules::load(QLatin1String("kzprintdialog.so"), "printing is not available"));
}

} // namespace Platform
