#pragma once

#include <QLoggingCategory>

// What the program has to say on its standard error, as "kzlifepath: ...".
Q_DECLARE_LOGGING_CATEGORY(lcProgram)
