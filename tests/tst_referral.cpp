/*
 * Tests Referral's check and url functions. check must return either the first failing rule's
 * message with an empty address, or no message with exactly the address url builds. The data rows
 * put each rule first in turn and so fix the order in which the rules are checked. The url tests
 * decode the address both with QUrlQuery and with a form decoder working on the encoded text, and
 * they fix its exact encoded form. The length tests measure the room left after valid values, so
 * the limit passed to check is met exactly.
 */
#include "Referral.h"
#include "WebPages.h"

#include <QRandomGenerator>
#include <QTest>
#include <QUrlQuery>

using Referral::Values;

// Lets Values serve as a QTest data column and be read with QFETCH.
Q_DECLARE_METATYPE(Referral::Values)

class TestReferral : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void firstFailingCheck_data();
    void firstFailingCheck();
    void addressCarriesExactlyWhatWasTyped_data();
    void addressCarriesExactlyWhatWasTyped();
    void addressLayout();
    void tooLongForTheBrowserIsSaidNotSent_data();
    void tooLongForTheBrowserIsSaidNotSent();
};

namespace {

// The longest address Linux hands to the browser.
constexpr qsizetype longestAddress = 128 * 1024 - 1;

Values valid()
{
    // Values that pass every check. The message ends in CR LF, which the address must carry
    // unchanged.
    return {QStringLiteral("Ann"), QStringLiteral("ann@example.org"), QStringLiteral("Your Message\r\n"),
            QStringLiteral("Bob"), QStringLiteral("bob@example.org")};
}

Values hints()
{
    // Each box as it stands before typing. The message holds its starting text, not its hint.
    return {Referral::nameHint(), Referral::emailHint(), Referral::messageStartingText(), Referral::friendNameHint(),
            Referral::friendEmailHint()};
}

// What a page reads from a query: "+" is a blank there, so none may be left raw.
QStringList formDecoded(const QUrl &url)
{
    QStringList values;
    // Taken fully encoded, so any '+' still present is one a form decoder turns into a blank. A
    // typed plus must therefore arrive percent-encoded to survive.
    const QByteArray query = url.query(QUrl::FullyEncoded).toLatin1();
    for (const QByteArray &pair : query.split('&')) {
        QByteArray value = pair.mid(pair.indexOf('=') + 1);
        value.replace('+', ' ');
        values.append(pair.left(pair.indexOf('=')) + QLatin1Char('=')
                      + QString::fromUtf8(QByteArray::fromPercentEncoding(value)));
    }
    return values;
}

} // namespace

void TestReferral::firstFailingCheck_data()
{
    QTest::addColumn<Values>("values");
    QTest::addColumn<QString>("message"); // empty: submitted

    // The name is also at its hint here, but the address message comes first, so addresses are
    // checked before names.
    QTest::newRow("all hints") << hints() << "Please Enter Proper Email Address";
    Values same = hints();
    same.email = same.friendEmail = QStringLiteral("x");
    // Two identical addresses "x" give the distinct-address message and not the improper one, so
    // sameness is checked before form.
    QTest::newRow("same address, before the form") << same << "Please Enter Distinct Email Addresses";
    Values caseOnly = valid();
    caseOnly.friendEmail = QStringLiteral("ANN@example.org");
    // Addresses are compared with their case kept, so "ANN@" and "ann@" count as distinct.
    QTest::newRow("differing only in case") << caseOnly << "";
    Values noAt = valid();
    noAt.friendEmail = QStringLiteral("bob.example.org");
    QTest::newRow("no at sign") << noAt << "Please Enter Proper Email Address";
    Values noDot = valid();
    noDot.email = QStringLiteral("ann@example");
    QTest::newRow("no dot") << noDot << "Please Enter Proper Email Address";
    Values dotFirst = valid();
    dotFirst.email = QStringLiteral("ann.lee@example");
    // "ann@example" fails while "ann.lee@example" passes, so a dot anywhere in the address is
    // enough.
    QTest::newRow("dot before the at sign") << dotFirst << "";
    Values nameHint = valid();
    nameHint.name = Referral::nameHint();
    QTest::newRow("name at its hint") << nameHint << "Please Enter Your Name";
    Values friendEmptied = valid();
    friendEmptied.friendName = Referral::friendNameHint(); // restored on leaving the box
    QTest::newRow("friend's name emptied") << friendEmptied << "Please Enter Your Friend's Name";
    Values messageHint = valid();
    messageHint.message = Referral::messageHint();
    QTest::newRow("message at its hint") << messageHint << "Please Enter Your Message";
    Values blankName = valid();
    blankName.name = QStringLiteral("   ");
    // Values are trimmed before they are checked. A name of blanks counts as empty, and an address
    // with blanks around it equals the other address.
    QTest::newRow("name of blanks") << blankName << "Please Enter Your Name";
    Values sameButBlanks = valid();
    sameButBlanks.friendEmail = QStringLiteral("  ann@example.org ");
    QTest::newRow("same address but for blanks") << sameButBlanks << "Please Enter Distinct Email Addresses";
    QTest::newRow("untouched message goes") << valid() << "";
}

void TestReferral::firstFailingCheck()
{
    QFETCH(Values, values);
    QFETCH(QString, message);
    const Referral::Checked checked = Referral::check(values, longestAddress);
    QCOMPARE(checked.problem, message);
    // On success the address must equal url of the same values.
    QCOMPARE(checked.address, message.isEmpty() ? Referral::url(values) : QUrl());
}

void TestReferral::addressCarriesExactlyWhatWasTyped_data()
{
    QTest::addColumn<Values>("values");
    // Every value holds characters with a meaning in queries, such as & = # + % ?, a CR LF and a
    // tab, and each must decode unchanged.
    QTest::newRow("query syntax") << Values{"Ann & Bob", "a=b@c.d", "50% off #1 + more\r\nbye\t!", "?x=y&",
                                            "b@c.d#frag"};
    QTest::newRow("non-ASCII and astral") << Values{QString::fromUtf8("Zoë Ωmega"), QString::fromUtf8("é@ü.de"),
                                                    QString::fromUtf8("🌟 path 𝄞\n"), QString::fromUtf8("李"), "x@y.z"};
    QTest::newRow("10,000-character message") << Values{"A", "a@b.c", QString(10000, QChar(0x263A)), "B", "b@c.d"};

    // Random values drawn from characters that break naive queries.
    const QString alphabet = QString::fromUtf8("&=#+%?/:;@ \r\n\t\"'<>[]{}|\\^`~aZ09éß中")
        + QString::fromUcs4(U"\U0001F600\U0001D11E");
    // The fixed seed 4711 gives the same 40 rows on every run, so a failing row can be run again
    // by its name.
    QRandomGenerator random(4711);
    for (int row = 0; row < 40; ++row) {
        Values values;
        for (QString *value : {&values.name, &values.email, &values.message, &values.friendName, &values.friendEmail}) {
            // Between 1 and 59 draws per value, since the upper bound is excluded.
            const int length = random.bounded(1, 60);
            for (int i = 0; i < length; ++i) {
                const int at = random.bounded(alphabet.size());
                // Whole characters only: keep surrogate pairs together.
                if (alphabet.at(at).isLowSurrogate())
                    value->append(alphabet.mid(at - 1, 2));
                else if (alphabet.at(at).isHighSurrogate())
                    value->append(alphabet.mid(at, 2));
                else
                    value->append(alphabet.at(at));
            }
            // The stored values are trimmed of blanks.
            *value = QLatin1Char('x') + *value + QLatin1Char('x');
        }
        QTest::addRow("random %d", row) << values;
    }
}

void TestReferral::addressCarriesExactlyWhatWasTyped()
{
    QFETCH(Values, values);
    const QUrl url = Referral::url(values);
    QVERIFY(url.isValid());

    const QUrlQuery query(url);
    const auto items = query.queryItems(QUrl::FullyDecoded);
    QStringList keys;
    for (const auto &item : items)
        keys.append(item.first);
    // The six keys must come in this order. The sixth carries a fixed page address that the user
    // never types.
    QCOMPARE(keys, (QStringList{"taf1", "taf2", "taf3", "taf4", "taf5", "taf6"}));
    const QStringList expected{
        values.name,        values.email,
        values.message,     values.friendName,
        values.friendEmail, QStringLiteral("https://www.kzsoftworks.example/kz-free-life-path-number/")};
    for (int i = 0; i < 6; ++i)
        QCOMPARE(items.at(i).second, expected.at(i));

    // The same read by a web page's form decoder, from the text handed to the browser.
    const QUrl handedOver = QUrl::fromEncoded(url.toEncoded(), QUrl::StrictMode);
    QStringList pairs;
    for (int i = 0; i < 6; ++i)
        pairs.append(keys.at(i) + QLatin1Char('=') + expected.at(i));
    QCOMPARE(formDecoded(handedOver), pairs);
}

void TestReferral::addressLayout()
{
    Values values{"Ann Lee", "ann@example.org", "Hi", "Bob", "bob@example.org"};
    // Fixes the exact text: a blank as %20 and not '+', '@' in values as %40, and the sixth
    // value's ':' and '/' left unencoded.
    QCOMPARE(QString::fromLatin1(Referral::url(values).toEncoded()),
             QStringLiteral("https://www.kzsoftworks.example/kzsw-refer-a-friend.php?taf1=Ann%20Lee"
                            "&taf2=ann%40example.org&taf3=Hi&taf4=Bob&taf5=bob%40example.org"
                            "&taf6=https://www.kzsoftworks.example/kz-free-life-path-number/"));
}

void TestReferral::tooLongForTheBrowserIsSaidNotSent_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("sent");
    // Each "é" takes six characters once encoded, each "a" one.
    const qsizetype room = longestAddress - Referral::url(valid()).toEncoded().size();
    QTest::newRow("just fits") << QString(room, QLatin1Char('a')) << true;
    QTest::newRow("one character over") << QString(room + 1, QLatin1Char('a')) << false;
    QTest::newRow("30,000 accented letters") << QString(30000, QChar(0xe9)) << false;
}

void TestReferral::tooLongForTheBrowserIsSaidNotSent()
{
    QFETCH(QString, message);
    QFETCH(bool, sent);
    Values values = valid();
    values.message += message;
    const Referral::Checked checked = Referral::check(values, longestAddress);
    if (sent) {
        QVERIFY(checked.problem.isEmpty());
        // An address that just fits is sent, and its length equals the limit.
        QCOMPARE(checked.address.toEncoded().size(), longestAddress);
    } else {
        QCOMPARE(checked.problem, QStringLiteral("Please Shorten Your Referral Details"));
        QVERIFY(checked.address.isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestReferral)
#include "tst_referral.moc"
