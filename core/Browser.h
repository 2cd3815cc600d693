#pragma once

#include <QtGlobal>

class QUrl;

// The desktop's browser, to which the program hands the pages it opens.
class Browser
{
public:
    Q_DISABLE_COPY_MOVE(Browser)
    virtual ~Browser() = default;

    // Hands an address to the desktop's default handler without waiting for it.
    // Where no browser could be started, the user is told so, shown the
    // address to copy.
    virtual void openUrl(const QUrl &url) = 0;
    // The longest address, in encoded characters, openUrl can hand over.
    virtual qsizetype longestAddress() = 0;

protected:
    Browser() = default;
};
