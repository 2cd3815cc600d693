#pragma once

#include "Browser.h"
#include "Clipboard.h"
#include "Clock.h"
#include "InstanceGuard.h"
#include "Messages.h"
#include "Printing.h"
#include "Process.h"
#include "RandomSource.h"
#include "SettingsStore.h"

#include <QDate>
#include <QEventLoop>
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <functional>

// Records what the program asks of the outside world and answers from a
// script the test sets up: every interface in one, as QtServices has them.
// It keeps the interfaces' promises on when an answer comes, as the real
// services do (tst_contracts holds both to them), so that no test passes on
// an order of events the program never meets.
class FakeServices final : public Browser,
                           public Messages,
                           public Clock,
                           public RandomSource,
                           public Clipboard,
                           public Process,
                           public InstanceGuard,
                           public SettingsStore,
                           public Printing
{
public:
    struct Message {
        QString text;
        MessageIcon icon;
        MessageButtons buttons;
        bool hadParent;
    };

    QList<QUrl> openedUrls;
    qsizetype addressLimit = 128 * 1024 - 1; // as on Linux
    QList<Message> messages;
    QList<MessageAnswer> nextAnswers;        // consumed first to last; then Ok / No
    std::function<void()> whileMessageShown; // runs as if inside the modal box
    QDate todayValue = QDate(2026, 12, 12);
    int seedCount = 0;
    QList<double> nextRandoms; // consumed first to last; then 0.0
    int clipboardClears = 0;
    QList<int> endedWith;
    InstanceLock lockAnswer = InstanceLock::Acquired;
    std::function<void()> secondStart; // what a second start would run here
    int runningCopyCalls = 0;
    // What happened to an answered notice, in order.
    QStringList noticeSteps;
    QHash<QString, QString> settings;
    bool settingsReadable = true;
    bool settingsWritable = true;
    int settingsWrites = 0;
    int settingsReads = 0;
    struct PrintRequest {
        QString title;
        QString text; // the document's plain text
        QWidget *parent;
    };
    QList<PrintRequest> printRequests;
    PrintOutcome printAnswer = PrintOutcome::Printed; // as if OK was pressed

    void openUrl(const QUrl &url) override { openedUrls.append(url); }
    qsizetype longestAddress() override { return addressLimit; }

    MessageAnswer showMessage(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons) override
    {
        messages.append({text, icon, buttons, parent != nullptr});
        // Modal, as the real box: what is already on its way runs while it
        // is shown, before the user answers.
        QEventLoop shown;
        QTimer::singleShot(0, &shown, &QEventLoop::quit);
        shown.exec();
        if (whileMessageShown)
            whileMessageShown();
        if (!nextAnswers.isEmpty())
            return nextAnswers.takeFirst();
        return buttons == MessageButtons::Ok ? MessageAnswer::Ok : MessageAnswer::No;
    }
    // Answered at once; the box, still shown, waits for the call back as the
    // real one does, a short time at most, and closes after it.
    void showNotice(QWidget *parent, const QString &text, MessageIcon icon, const Answered &answered) override
    {
        showMessage(parent, text, icon, MessageButtons::Ok);
        QEventLoop waiting;
        const QPointer<QEventLoop> stillWaiting(&waiting);
        QTimer::singleShot(noticeWaitLimitMs, &waiting, &QEventLoop::quit);
        bool calledBack = false;
        answered([stillWaiting, &calledBack] {
            // A call back after the box closed finds nothing to end.
            if (stillWaiting) {
                calledBack = true;
                stillWaiting->quit();
            }
        });
        if (!calledBack)
            waiting.exec(QEventLoop::ExcludeUserInputEvents);
        noticeSteps.append(QStringLiteral("closed"));
    }

    QDate today() override { return todayValue; }
    void seedRandom() override { ++seedCount; }
    double randomUnit() override { return nextRandoms.isEmpty() ? 0.0 : nextRandoms.takeFirst(); }
    void clearClipboard() override { ++clipboardClears; }
    void endProcess(int exitCode) override { endedWith.append(exitCode); }
    InstanceLock lockSingleInstance() override { return lockAnswer; }
    void answerSecondStarts(std::function<void()> called) override { secondStart = std::move(called); }
    void callRunningCopy(std::function<void()> done) override
    {
        ++runningCopyCalls;
        answerLater(std::move(done));
    }
    void handFocusToRunningCopy(std::function<void()> done) override
    {
        answerLater([this, done = std::move(done)] {
            noticeSteps.append(QStringLiteral("focus handed over"));
            done();
        });
    }

    std::optional<QString> readSetting(const QString &key) override
    {
        ++settingsReads;
        if (!settingsReadable || !settings.contains(key))
            return std::nullopt;
        return settings.value(key);
    }

    bool writeSetting(const QString &key, const QString &value) override
    {
        ++settingsWrites;
        if (!settingsWritable)
            return false;
        settings.insert(key, value);
        return true;
    }

    PrintOutcome print(QWidget *parent, const QTextDocument &document) override
    {
        printRequests.append({document.metaInformation(QTextDocument::DocumentTitle), document.toPlainText(), parent});
        return printAnswer;
    }

    QStringList messageTexts() const
    {
        QStringList texts;
        for (const Message &message : messages)
            texts.append(message.text);
        return texts;
    }

    // As long as the real box waits for a notice's call back.
    static constexpr int noticeWaitLimitMs = 2000;

private:
    // From the event loop, as the running copy's answer comes: never inside
    // the call. An answer still to come when the fake goes is dropped.
    void answerLater(std::function<void()> done) { QTimer::singleShot(0, &m_answering, std::move(done)); }

    QObject m_answering;
};
