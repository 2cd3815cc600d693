#include "PrintModule.h"

#include "PrintedPages.h"

#include <type_traits>

// Unmangled, so the loader finds it by PrintModule::entryName.
extern "C" Q_DECL_EXPORT PrintOutcome kzAskAndPrint(QWidget *parent, const QTextDocument &document)
{
    return PrintedPages::askAndPrint(parent, document);
}

// The loader's type and the entry's must agree.
static_assert(std::is_same_v<PrintModule::Entry, decltype(&kzAskAndPrint)>);
