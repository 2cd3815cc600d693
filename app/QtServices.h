#pragma once

#include "Services.h"
#include "SingleInstance.h"

#include <QRandomGenerator>
#include <QString>

#include <memory>

class InstanceChannel;

// The real services, on Qt's own facilities.
class QtServices final : public Services
{
public:
    QtServices();
    ~QtServices() override;

    void openUrl(const QUrl &url) override;
    qsizetype longestAddress() override;
    MessageAnswer showMessage(QWidget *parent, const QString &text, MessageIcon icon, MessageButtons buttons) override;
    QDate today() override;
    void seedRandom() override;
    double randomUnit() override;
    void clearClipboard() override;
    void endProcess(int exitCode) override;
    InstanceLock lockSingleInstance() override;
    void answerSecondStarts(std::function<void()> called) override;
    void callRunningCopy(std::function<void()> done) override;
    std::optional<QString> readSetting(const QString &key) override;
    bool writeSetting(const QString &key, const QString &value) override;
    PrintOutcome print(QWidget *parent, const QTextDocument &document) override;

private:
    QRandomGenerator m_random;
    std::unique_ptr<SingleInstance::Hold> m_lock;
    // The running copy's name on the instance channel, once the lock is taken or found held.
    QString m_channelName;
    std::unique_ptr<InstanceChannel> m_channel;
};
