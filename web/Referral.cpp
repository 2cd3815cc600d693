/*
 * Builds and checks the refer-a-friend request: the hint texts, a blank trimmer, the request URL,
 * and a check that returns either a problem message or the address. check trims all five values,
 * runs the address checks and then the filled-in checks, and builds the URL only when both pass
 * and its encoded form fits within longestAddress.
 */
#include "Referral.h"

#include "WebPages.h"

#include <QCoreApplication>

namespace Referral {

namespace {

// The texts of this file, translated in the "Referral" context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(Referral)
};

} // namespace

// Trims spaces only; tabs and line breaks stay. '  ab c ' gives 'ab c', and a text made only of
// blanks gives an empty string, because first meets last.
QString trimBlanks(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && text.at(first) == QLatin1Char(' '))
        ++first;
    while (last > first && text.at(last - 1) == QLatin1Char(' '))
        --last;
    return text.mid(first, last - first);
}

QString nameHint()
{
    return Texts::tr("Your Name");
}
QString emailHint()
{
    return Texts::tr("Your Email Address");
}
QString messageHint()
{
    return Texts::tr("Your Message");
}
QString friendNameHint()
{
    return Texts::tr("Friend's Name");
}
QString friendEmailHint()
{
    return Texts::tr("Friend's Email Address");
}
QString messageStartingText()
{
    return messageHint() + QStringLiteral("\r\n");
}

// The fields become taf1 to taf5, in the order name, email, message, friend's name, friend's
// email, so 'A&B' is sent as 'A%26B'. taf6 carries the program page with ':' and '/' left
// unencoded.
QUrl url(const Values &values)
{
    const QString site = QStringLiteral("https://") + WebPages::webSiteHost();
    const QString programPage = site + QStringLiteral("/kz-free-life-path-number/");
    const QString fields[] = {values.name, values.email, values.message, values.friendName, values.friendEmail};
    QByteArray query;
    int key = 1;
    for (const QString &field : fields) {
        if (key > 1)
            query += '&';
        // Everything but letters, digits and "-._~" is encoded: "&", "=",
        // "#", "+", "%", blanks and line breaks can no longer break the query.
        query += "taf" + QByteArray::number(key++) + '=' + QUrl::toPercentEncoding(field);
    }
    query += "&taf6=" + QUrl::toPercentEncoding(programPage, ":/");

    QUrl address(site + QStringLiteral("/kzsw-refer-a-friend.php"));
    address.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return address;
}

namespace {

// The values come trimmed.
bool missing(const QString &value, const QString &hint)
{
    // A box that still shows its hint counts as empty, the same as a blank one.
    return value.isEmpty() || value == hint;
}

// The checks of the submit button, in their order: the message of the
// first that fails, or an empty text.
QString checkAddresses(const Values &values)
{
    const QString &mine = values.email;
    const QString &theirs = values.friendEmail;
    // Two equal addresses fail first, even when both are empty.
    if (mine == theirs)
        return Texts::tr("Please Enter Distinct Email Addresses");
    QString improper = Texts::tr("Please Enter Proper Email Address");
    if (!mine.contains(QLatin1Char('@')) || !theirs.contains(QLatin1Char('@')))
        return improper;
    if (!mine.contains(QLatin1Char('.')) || !theirs.contains(QLatin1Char('.')))
        return improper;
    return {};
}

QString checkFilledIn(const Values &values)
{
    if (missing(values.name, nameHint()))
        return Texts::tr("Please Enter Your Name");
    if (missing(values.email, emailHint()))
        return Texts::tr("Please Enter Your Email");
    if (missing(values.message, messageHint()))
        return Texts::tr("Please Enter Your Message");
    if (missing(values.friendName, friendNameHint()))
        return Texts::tr("Please Enter Your Friend's Name");
    if (missing(values.friendEmail, friendEmailHint()))
        return Texts::tr("Please Enter Your Friend's Email");
    return {};
}

} // namespace

// The result holds either a message or a URL, never both.
Checked check(const Values &typed, qsizetype longestAddress)
{
    const Values values{trimBlanks(typed.name), trimBlanks(typed.email), trimBlanks(typed.message),
                        trimBlanks(typed.friendName), trimBlanks(typed.friendEmail)};
    QString problem = checkAddresses(values);
    if (problem.isEmpty())
        problem = checkFilledIn(values);
    if (!problem.isEmpty())
        return {problem, {}};
    const QUrl address = url(values);
    // The limit applies to the encoded length, so every percent-escape counts as three characters.
    if (address.toEncoded().size() > longestAddress) {
        // Handed over, it would be lost without a word.
        return {Texts::tr("Please Shorten Your Referral Details"), {}};
    }
    return {{}, address};
}

} // namespace Referral
