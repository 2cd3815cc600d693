#pragma once

#include <QString>
#include <QUrl>

// Referring a friend: the checks and the address that carries the referral.
namespace Referral {

// What the five boxes hold, as typed.
struct Values {
    QString name;
    QString email;
    QString message;
    QString friendName;
    QString friendEmail;
};

// Leading and trailing blanks only; tabs and line breaks stay.
QString trimBlanks(const QString &text);

// The hint each referral box shows while it is empty.
QString nameHint();
QString emailHint();
QString messageHint();
QString friendNameHint();
QString friendEmailHint();
// The message box starts with its hint and a line break.
QString messageStartingText();

// Every value percent-encoded as UTF-8, as given, so the page reads back
// exactly what it was sent; the keys taf1 to taf6 always all present, in
// order.
QUrl url(const Values &values);

// A submission checked: the message of its first problem, or none and the
// address to open.
struct Checked {
    QString problem;
    QUrl address;
};

// The whole submission: trims the blanks around each value, checks the
// addresses, then that every value is filled in, then that the address is
// no longer than the browser takes (longestAddress, in encoded characters).
Checked check(const Values &typed, qsizetype longestAddress);

} // namespace Referral
