#pragma once

class QUrl;

namespace Platform {

// Hands the address to Qt's desktop services, as both platforms' browser
// seams do, without Qt logging it: the whole address, and a referral's
// carries what the user typed. Answers whether a handler took it.
bool openQuietly(const QUrl &url);

} // namespace Platform
