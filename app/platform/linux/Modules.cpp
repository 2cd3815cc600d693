#include "Modules.h"

#include "Logging.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace {

// Where the build and the package put the modules, from the program's folder.
constexpr QLatin1String modulesFromProgram("/" KZ_MODULES_FROM_PROGRAM "/");

} // namespace

namespace Modules {

QObject *load(QLatin1String fileName, const char *missing, QLibrary::LoadHints hints)
{
    QPluginLoader loader(QCoreApplication::applicationDirPath() + modulesFromProgram + fileName);
    loader.setLoadHints(hints);
    QObject *instance = loader.instance();
    if (!instance)
        qCWarning(lcProgram, "%s: %s", missing, qPrintable(loader.errorString()));
    return instance;
}

} // namespace Modules
