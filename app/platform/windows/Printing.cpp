#include "PlatformPrinting.h"
#include "PrintedPages.h"

namespace Platform {

// Qt is linked in statically, printing with it: there is nothing to load.
Printing *loadPrinting()
{
    static DialogPrinting printing;
    return &printing;
}

} // namespace Platform
