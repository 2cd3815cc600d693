#pragma once

#include <QtGlobal>

// The desktop's clipboard.
class Clipboard
{
public:
    Q_DISABLE_COPY_MOVE(Clipboard)
    virtual ~Clipboard() = default;

    // Empties the clipboard and, where the platform has one, the selection,
    // each only while it holds what this program put there.
    virtual void clearClipboard() = 0;

protected:
    Clipboard() = default;
};
