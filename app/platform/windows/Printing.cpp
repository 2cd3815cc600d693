#include "PlatformPrinting.h"
#include "PrintedPages.h"

namespace Platform {

// Qt is linked in statically, printing with it: there is nothing to load.
PrintOutcome print(QWidget *parent, const QTextDocument &document)
{
    return PrintedPages::askAndPrint(parent, document);
}

} // namespace Platform
