#pragma once

#include "Printing.h"

// Where printing is built as a module of its own, loaded on the first print
// (so that a session that never prints never loads Qt's printing), its one
// entry: PrintedPages::askAndPrint, found by this name.
namespace PrintModule {

using Entry = PrintOutcome (*)(QWidget *parent, const QTextDocument &document);
constexpr char entryName[] = "kzAskAndPrint";

} // namespace PrintModule
