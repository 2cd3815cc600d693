#include "Logging.h"
#include "Platform.h"
#include "PrintModule.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace {

// Where the build and the package put the module, from the program's folder.
constexpr QLatin1String moduleFromProgram("/" KZ_PRINT_MODULE_FROM_PROGRAM);

// The module's printing, loaded once and kept for the life of the process;
// null where it could not be loaded, which is tried again on the next print.
Printing *loadedModule()
{
    static Printing *module = nullptr;
    if (module)
        return module;
    QPluginLoader loader(QCoreApplication::applicationDirPath() + moduleFromProgram);
    module = qobject_cast<Printing *>(loader.instance());
    if (!module)
        qCWarning(lcProgram, "printing is not available: %s", qPrintable(loader.errorString()));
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
