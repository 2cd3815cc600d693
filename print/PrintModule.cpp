#include "PrintModule.h"

#include "PrintedPages.h"

#include <QObject>

namespace {

// The module's one object, made by the plugin loader: the program prints
// through it directly.
class PrintModule final : public QObject, public DialogPrinting
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KZ_PRINT_MODULE_IID)
    Q_INTERFACES(Printing)

public:
    explicit PrintModule(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};

} // namespace

#include "PrintModule.moc"
