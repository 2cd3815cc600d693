#pragma once

#include "Services.h"

#include <QRandomGenerator>

#include <memory>

class QLockFile;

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
    std::optional<QString> readSetting(const QString &key) override;
    bool writeSetting(const QString &key, const QString &value) override;
    PrintOutcome print(QWidget *parent, const QTextDocument &document) override;

private:
    QRandomGenerator m_random;
    std::unique_ptr<QLockFile> m_lock;
};
