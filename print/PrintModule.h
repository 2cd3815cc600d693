#pragma once

#include "Printing.h"

#include <QtPlugin>

// Where printing is built as a module of its own, loaded on the first print
// (so that a session that never prints never loads Qt's printing), the
// module is a Qt plugin whose instance is a Printing: DialogPrinting.
#define KZ_PRINT_MODULE_IID "org.kzsoftworks.LifePathNumber.Printing/1.0"
Q_DECLARE_INTERFACE(Printing, KZ_PRINT_MODULE_IID)
