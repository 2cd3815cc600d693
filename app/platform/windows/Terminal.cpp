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

void attachToTerminal()
{
    // A program of the graphical subsystem gets no console of its own.
    // Started from one, it writes there; started otherwise, there is none,
    // and the command-line parser shows its text in a message box.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    toConsole(stdout);
    toConsole(stderr);
}

} // namespace Platform
