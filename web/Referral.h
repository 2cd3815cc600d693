#pragma once

#include <QString>
#include <QUrl>

class Services;
class QWidget;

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

// The whole submission: trims the blanks around each value, checks the
// addresses, then that every value is filled in, then that the address is
// not too long for the services to hand over, and opens it. Shows the
// message of the first problem instead; answers whether it opened.
bool submit(Services &services, QWidget *parent, const Values &typed);

} // namespace Referral
