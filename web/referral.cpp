/*
 * Checks a referral typed into five boxes that show hints while empty, and builds the address that
 * carries it as a query, taking the host from webpages. send() runs the filled-in check and then
 * builds the address. It refuses the address when the encoded form is longer than
 * maximumAddressLength, and otherwise opens it through Services. Each refusal is shown in a Stop
 * box with OK and returns false.
 */
#include "referral.h"

#include "Services.h"
#include "webpages.h"

#include <QCoreApplication>

namespace referral {

namespace {

// A value that is empty after its spaces are trimmed, or that still equals the box's own hint,
// counts as not filled in.
bool missing(const QString &value, const QString &hint)
{
    const QString trimmed = trimBlanks(value);
    return trimmed.isEmpty() || trimmed == hint;
}

} // namespace

// Strips only ' ': "  Ann\t " gives "Ann\t". A string of only spaces gives an empty string,
// because first meets last and the second loop never runs.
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

QString nameHint() { return QCoreApplication::translate("referral", "Your Name"); }
QString emailHint() { return QCoreApplication::translate("referral", "Your Email Address"); }
QString messageHint() { return QCoreApplication::translate("referral", "Your Message"); }
QString friendNameHint() { return QCoreApplication::translate("referral", "Friend's Name"); }
QString friendEmailHint() { return QCoreApplication::translate("referral", "Friend's Email Address"); }
QString messageStartingText() { return messageHint() + QStringLiteral("\r\n"); }

// When a box takes focus and still shows its hint, it is emptied so that typing does not add to
// the hint.
QString textOnFocusIn(const QString &text, const QString &hint)
{
    return trimBlanks(text) == hint ? QString() : text;
}

// When focus leaves a box that holds only spaces, its hint comes back.
QString textOnFocusOut(const QString &text, const QString &hint)
{
    return trimBlanks(text).isEmpty() ? hint : text;
}

QString checkAddresses(const Values &values)
{
    const QString &mine = values.email;
    const QString &theirs = values.friendEmail;
    // The raw values are compared before the '@' and '.' tests, so two empty boxes report the
    // distinct-addresses message first.
    if (mine == theirs)
        return QCoreApplication::translate("referral", "Please Enter Distinct Email Addresses");
    const QString improper = QCoreApplication::translate("referral", "Please Enter Proper Email Address");
    if (!mine.contains(QLatin1Char('@')) || !theirs.contains(QLatin1Char('@')))
        return improper;
    if (!mine.contains(QLatin1Char('.')) || !theirs.contains(QLatin1Char('.')))
        return improper;
    return {};
}

// The checks run in this order: name, email, message, friend's name, friend's email. Only the
// first missing value is reported.
QString checkFilledIn(const Values &values)
{
    if (missing(values.name, nameHint()))
        return QCoreApplication::translate("referral", "Please Enter Your Name");
    if (missing(values.email, emailHint()))
        return QCoreApplication::translate("referral", "Please Enter Your Email");
    if (missing(values.message, messageHint()))
        return QCoreApplication::translate("referral", "Please Enter Your Message");
    if (missing(values.friendName, friendNameHint()))
        return QCoreApplication::translate("referral", "Please Enter Your Friend's Name");
    if (missing(values.friendEmail, friendEmailHint()))
        return QCoreApplication::translate("referral", "Please Enter Your Friend's Email");
    return {};
}

QUrl url(const Values &values)
{
    const QString site = QStringLiteral("http://") + webpages::webSiteHost();
    const QString programPage = site + QStringLiteral("/kz-free-life-path-number/");
    const QString fields[] = {trimBlanks(values.name), trimBlanks(values.email),
                              trimBlanks(values.message), trimBlanks(values.friendName),
                              trimBlanks(values.friendEmail)};
    QByteArray query;
    int key = 1;
    // key runs from 1 to 5 across the fields, so taf1 to taf5 stay in this order, and taf6 comes
    // after them. For example, "Hi & bye" is sent as "Hi%20%26%20bye".
    for (const QString &field : fields) {
        if (key > 1)
            query += '&';
        // Everything but letters, digits and "-._~" is encoded: "&", "=",
        // "#", "+", "%", blanks and line breaks can no longer break the query.
        query += "taf" + QByteArray::number(key++) + '=' + QUrl::toPercentEncoding(field);
    }
    // The ':' and '/' characters are left unencoded here, so taf6 carries the program page as a
    // readable address.
    query += "&taf6=" + QUrl::toPercentEncoding(programPage, ":/");

    QUrl address(site + QStringLiteral("/kzsw-refer-a-friend.php"));
    // By this point the query holds only ASCII, so fromLatin1 changes no character.
    address.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return address;
}

bool send(Services &services, QWidget *parent, const Values &values)
{
    const QString problem = checkFilledIn(values);
    if (!problem.isEmpty()) {
        services.showMessage(parent, problem, MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    const QUrl address = url(values);
    // The encoded length counts every escape: "é" is two UTF-8 bytes and so takes six characters,
    // "%C3%A9".
    if (address.toEncoded().size() > maximumAddressLength) {
        // Handed over, it would be lost without a word.
        services.showMessage(parent, QCoreApplication::translate("referral", "Please Shorten Your Referral Details"),
                             MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    services.openUrl(address);
    return true;
}

} // namespace referral
