#include "PlatformTerminal.h"

#include <cstdio>
#include <windows.h>

namespace {

// Points a stream at the console, unless it already goes somewhere: to a
// file or a pipe the parent gave it. Should that fail, the text is lost, as
// it would be anyway.
void toConsole(std::FILE *stream)
{
    if (_fileno(stream) < 0)
        std::freopen("CONOUT$", "w", stream);
}

} // namespace

namespace Platform {

bool attachToTerminal()
{
    // A program of the graphical subsystem gets no console of its own.
    // Started from one, it writes there.
    if (AttachConsole(ATTACH_PARENT_PROCESS)) {
        toConsole(stdout);
        toConsole(stderr);
        return true;
    }
    // Started with its output taken to a file or a pipe, as by a script, it
    // writes there; started from a shortcut, nothing would read it.
    auto *const output = GetStdHandle(STD_OUTPUT_HANDLE);
    return output != nullptr && output != INVALID_HANDLE_VALUE && GetFileType(output) != FILE_TYPE_UNKNOWN;
}

} // namespace Platform
