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
#include "SingleInstance.h"

#include <QRandomGenerator>
#include <QString>

#include <memory>

class InstanceChannel;

// The real services, on Qt's own facilities: every interface to the world
// outside the process, in one object that Program hands out piece by piece.
class QtServices final : public Browser,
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
    Q_DISABLE_COPY_MOVE(QtServices)
    QtServices();
    ~QtServices() override;

    void openUrl(const QUrl &url) override;
    qsizetype longestAddress() override;
    MessageAnswer showMessage(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons) override;
    void showNotice(QWidget *parent, const QString &text, MessageIcon icon, const Answered &answered) override;
    QDate today() override;
    void seedRandom() override;
    double randomUnit() override;
    void clearClipboard() override;
    void endProcess(int exitCode) override;
    InstanceLock lockSingleInstance() override;
    void answerSecondStarts(std::function<void()> called) override;
    void callRunningCopy(std::function<void()> done) override;
    void handFocusToRunningCopy(std::function<void()> done) override;
    std::optional<QString> readSetting(const QString &key) override;
    bool writeSetting(const QString &key, const QString &value) override;
    PrintOutcome print(QWidget *parent, const QTextDocument &document) override;

private:
    QRandomGenerator m_random;
    std::unique_ptr<SingleInstance::Hold> m_lock;
    // The running copy's name on the instance channel, once the lock is taken or found held.
    QString m_channelName;
    std::unique_ptr<InstanceChannel> m_channel;
    // The printing prints go to, once loaded (Platform::loadPrinting): not
    // owned, it lasts as long as the process.
    Printing *m_printing = nullptr;
};
