/*
 * Checks a friend referral typed into five boxes that show hints while empty, and turns it into a
 * web address that carries the values as a query. The focus helpers swap each box's hint in and
 * out. The two check routines return the message of the first problem, or an empty string.
 * SendReferral() shows any filled-in problem; otherwise it builds the address with ReferralURL()
 * and opens it through modHelp's OpenInBrowser.
 */
#include "modTellAFriend.h"

#include "Services.h"
#include "modHelp.h"

#include <QCoreApplication>

namespace modTellAFriend {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("modTellAFriend", text);
}

// A box counts as empty when it holds only spaces or still shows its own hint, so an untouched box
// fails the check.
bool missing(const QString &value, const QString &hint)
{
    const QString trimmed = trimBlanks(value);
    return trimmed.isEmpty() || trimmed == hint;
}

} // namespace

// Strips only the space character: "  Ann\t " becomes "Ann\t". For "   ", first reaches last, the
// second loop never runs, and the result is empty.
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

QString nameHint() { return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Your Name")); }
QString emailHint() { return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Your Email Address")); }
QString messageHint() { return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Your Message")); }
QString friendNameHint() { return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Friend's Name")); }
QString friendEmailHint() { return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Friend's Email Address")); }
QString messageStartingText() { return messageHint() + QStringLiteral("\r\n"); }

// When a box takes focus and still shows its hint, it is cleared; anything the user typed stays.
QString textOnFocusIn(const QString &text, const QString &hint)
{
    return trimBlanks(text) == hint ? QString() : text;
}

// When focus leaves a box that holds only spaces, its hint goes back in.
QString textOnFocusOut(const QString &text, const QString &hint)
{
    return trimBlanks(text).isEmpty() ? hint : text;
}

QString checkAddresses(const ReferralValues &values)
{
    const QString &mine = values.ReferrerEmail;
    const QString &theirs = values.FriendEmail;
    // The values are compared as typed, before any trimming and before the '@' test, so two empty
    // boxes get the distinct-addresses message.
    if (mine == theirs)
        return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Distinct Email Addresses"));
    const QString improper = tr(QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Proper Email Address"));
    if (!mine.contains(QLatin1Char('@')) || !theirs.contains(QLatin1Char('@')))
        return improper;
    // Each address needs a '.' somewhere, so "a.b@c" passes and "a@b" fails.
    if (!mine.contains(QLatin1Char('.')) || !theirs.contains(QLatin1Char('.')))
        return improper;
    return {};
}

QString checkFilledIn(const ReferralValues &values)
{
    if (missing(values.ReferrerName, nameHint()))
        return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Name"));
    if (missing(values.ReferrerEmail, emailHint()))
        return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Email"));
    if (missing(values.ReferralMessage, messageHint()))
        return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Message"));
    if (missing(values.FriendName, friendNameHint()))
        return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Friend's Name"));
    if (missing(values.FriendEmail, friendEmailHint()))
        return tr(QT_TRANSLATE_NOOP("modTellAFriend", "Please Enter Your Friend's Email"));
    return {};
}

QUrl ReferralURL(const ReferralValues &values)
{
    const QString site = QStringLiteral("http://") + modHelp::webSiteHost();
    const QString programPage = site + QStringLiteral("/kz-free-life-path-number/");
    // The values are trimmed here, so callers may pass the boxes exactly as typed.
    const QString fields[] = {trimBlanks(values.ReferrerName), trimBlanks(values.ReferrerEmail),
                              trimBlanks(values.ReferralMessage), trimBlanks(values.FriendName),
                              trimBlanks(values.FriendEmail)};
    QByteArray query;
    int key = 1;
    for (const QString &field : fields) {
        if (key > 1)
            query += '&';
        // Everything but letters, digits and "-._~" is encoded: "&", "=",
        // "#", "+", "%", blanks and line breaks can no longer break the query.
        query += "taf" + QByteArray::number(key++) + '=' + QUrl::toPercentEncoding(field);
    }
    // Here ':' and '/' stay literal, so taf6 carries the program page as a readable address.
    query += "&taf6=" + QUrl::toPercentEncoding(programPage, ":/");

    QUrl url(site + QStringLiteral("/kzsw-refer-a-friend.php"));
    url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    return url;
}

bool SendReferral(Services &services, QWidget *parent, const ReferralValues &values)
{
    // Any problem is shown in a Stop box with OK, and the false result tells the caller that
    // nothing was opened.
    const QString problem = checkFilledIn(values);
    if (!problem.isEmpty()) {
        services.showMessage(parent, problem, MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    modHelp::OpenInBrowser(services, ReferralURL(values));
    return true;
}

} // namespace modTellAFriend
