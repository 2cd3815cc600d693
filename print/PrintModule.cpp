#include "PrintModule.h"

#include "PrintedPages.h"

#include <QObject>

namespace {

// The module's one object, made by the plugin loader.
class PrintModule final : public QObject, public Printing
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KZ_PRINT_MODULE_IID)
    Q_INTERFACES(Printing)

public:
    explicit PrintModule(QObject *parent = nullptr)
        : QObject(parent)
    {
    }

    PrintOutcome print(QWidget *parent, const QTextDocument &document) override
    {
        return PrintedPages::askAndPrint(parent, document);
    }
};

} // namespace

#include "PrintModule.moc"
