#pragma once

#include <QtGlobal>

#include <functional>
#include <optional>

class QDate;
class QString;
class QTextDocument;
class QUrl;
class QWidget;

enum class MessageIcon { Information, Stop };
enum class MessageButtons { Ok, YesNo }; // Yes is the default of YesNo
enum class MessageAnswer { Ok, Yes, No };
enum class PrintOutcome { Printed, Cancelled, Failed };

enum class InstanceLock {
    Acquired,      // this is the only running copy
    HeldElsewhere, // another live copy holds the lock
    Unavailable    // no lock could be made; run anyway
};

// Everything the program does outside its own process goes through here, so
// tests can swap in recording stand-ins. The program builds exactly one real
// set (QtServices) and hands it to whoever needs it.
class Services
{
public:
    Q_DISABLE_COPY_MOVE(Services)
    virtual ~Services() = default;

    // Hands an address to the desktop's default handler without waiting for it.
    // Where no browser could be started, the user is told so, shown the
    // address to copy.
    virtual void openUrl(const QUrl &url) = 0;
    // The longest address, in encoded characters, openUrl can hand over.
    virtual qsizetype longestAddress() = 0;

    // Modal box titled with the application title.
    virtual MessageAnswer showMessage(QWidget *parent, const QString &text, MessageIcon icon,
                                      MessageButtons buttons) = 0;

    // The local calendar date.
    virtual QDate today() = 0;

    // The program's one generator: seed from the clock, then draw in [0, 1).
    virtual void seedRandom() = 0;
    virtual double randomUnit() = 0;

    // Empties the clipboard and, where the platform has one, the selection,
    // each only while it holds what this program put there.
    virtual void clearClipboard() = 0;

    // Ends the process with the given status once control leaves the caller.
    virtual void endProcess(int exitCode) = 0;

    // Taken once at start-up and held for the life of the process.
    virtual InstanceLock lockSingleInstance() = 0;
    // With the lock acquired: `called` runs whenever a second start asks
    // this copy to come forward.
    virtual void answerSecondStarts(std::function<void()> called) = 0;
    // With the lock held elsewhere: asks the running copy to come forward;
    // `done` runs once it has, or after a short time limit, and never before
    // this returns.
    virtual void callRunningCopy(std::function<void()> done) = 0;

    // Asks in the platform's print dialog where and how to print; on OK
    // prints the document, laid out for the paper chosen. Cancel prints
    // nothing. Answers Failed when the printer could not be written to.
    virtual PrintOutcome print(QWidget *parent, const QTextDocument &document) = 0;

    // The per-user settings store. Reading answers nullopt for a missing or
    // unreadable value; writing answers whether the value reached the store.
    virtual std::optional<QString> readSetting(const QString &key) = 0;
    virtual bool writeSetting(const QString &key, const QString &value) = 0;

protected:
    Services() = default;
};
