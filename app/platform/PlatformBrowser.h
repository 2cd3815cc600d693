#pragma once

#include <QtGlobal>

#include <functional>

class QUrl;

// One seam between the platforms, defined once in linux/Browser.cpp and
// once in windows/Browser.cpp; the build chooses the folder.
namespace Platform {

// The longest address, in encoded characters, that the desktop can hand to
// the browser; and handing an address to the desktop's browser without
// waiting for it. Where the platform tells that no browser could be started,
// failed is called, at most once, perhaps later.
qsizetype longestAddress();
void openUrl(const QUrl &url, const std::function<void()> &failed);

} // namespace Platform
