#include "Modules.h"
#include "PlatformPrinting.h"
#include "PrintModule.h"

namespace {

// The module's printing, loaded once and kept for the life of the process;
// null where it could not be loaded, which is tried again on the next print.
Printing *loadedModule()
{
    static Printing *module = nullptr;
    if (!module)
        module = qobject_cast<Printing *>(Modules::load(QLatin1String("kzprint.so"), "printing is not available"));
    return module;
}

} // namespace

namespace Platform {

PrintOutcome print(QWidget *parent, const QTextDocument &document)
{
    Printing *module = loadedModule();
    return module ? module->print(parent, document) : PrintOutcome::Failed;
}

} // namespace Platform
