#include "InstanceChannel.h"

#include <algorithm>

// The lines both platforms' channels speak.

namespace {

QByteArray asked()
{
    return QByteArrayLiteral("come forward");
}

constexpr char endOfLine = '\n';
constexpr char beforeToken = ' ';

// Desktops give tokens of printable ASCII letters; anything else heard is
// not handed to the desktop.
bool isToken(const QByteArray &token)
{
    return !token.isEmpty() && std::all_of(token.cbegin(), token.cend(), [](char c) { return c > ' ' && c <= '~'; });
}

} // namespace

QByteArray InstanceChannel::request(const QByteArray &token)
{
    QByteArray line = asked();
    if (!token.isEmpty())
        line += beforeToken + token;
    return line + endOfLine;
}

std::optional<QByteArray> InstanceChannel::tokenOf(const QByteArray &heard)
{
    const QByteArray plain = request();
    if (heard == plain)
        return QByteArray();
    const QByteArray opening = asked() + beforeToken;
    if (heard.size() > longestLine || !heard.startsWith(opening) || !heard.endsWith(endOfLine))
        return std::nullopt;
    QByteArray token = heard.mid(opening.size(), heard.size() - opening.size() - 1);
    if (!isToken(token))
        return std::nullopt;
    return token;
}
