/*
 * Defines lcProgram; its debug messages stay off unless logging rules enable them.
 */
#include "Logging.h"

Q_LOGGING_CATEGORY(lcProgram, "kzlifepath", QtInfoMsg)
