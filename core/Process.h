#pragma once

#include <QtGlobal>

// The process the program runs in.
class Process
{
public:
    Q_DISABLE_COPY_MOVE(Process)
    virtual ~Process() = default;

    // Ends the process with the given status once control leaves the caller.
    virtual void endProcess(int exitCode) = 0;

protected:
    Process() = default;
};
