#pragma once

// What app/SingleInstance.h knows InstanceLock by, until it includes
// InstanceGuard.h itself; the interfaces are one header each.
#include "InstanceGuard.h"
