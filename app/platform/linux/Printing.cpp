#include "Logging.h"
#include "Platform.h"
#include "PrintModule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace {

// Where the build and the package put the module, from the program's folder.
constexpr char moduleFromProgram[] = "/" KZ_PRINT_MODULE_FROM_PROGRAM;

// The module's entry, loaded once and kept for the life of the process;
// null where it could not be loaded, which is tried again on the next print.
PrintModule::Entry loadedEntry()
{
    static PrintModule::Entry entry = nullptr;
    if (entry)
        return entry;
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1String(moduleFromProgram));
    if (!module.load()) {
        qCWarning(lcProgram, "printing is not available: %s", qPrintable(module.errorString()));
        return nullptr;
    }
    entry = reinterpret_cast<PrintModule::Entry>(module.resolve(PrintModule::entryName));
    if (!entry)
        qCWarning(lcProgram, "printing is not available: %s", qPrintable(module.errorString()));
    return entry;
}

} // namespace

namespace Platform {

PrintOutcome print(QWidget *parent, const QTextDocument &document)
{
    const PrintModule::Entry askAndPrint = loadedEntry();
    return askAndPrint ? askAndPrint(parent, document) : PrintOutcome::Failed;
}

} // namespace Platform
