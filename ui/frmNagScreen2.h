#pragma once

#include <QWidget>

class Program;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class Services;

// The farewell window: shown on the way out, invites a referral, and ends the
// program when it closes.
class frmNagScreen2 final : public QWidget
{
    Q_OBJECT
public:
    frmNagScreen2(Program &program, Services &services, QWidget *parent = nullptr);

    // Runs once per load: reseeds, chooses the support text, stays on top.
    void Form_Load();

    static QString supportText(int index);
    // A draw in [0, 1) as the index of a support text, 0 to 3.
    static int supportTextIndex(double unit);

public Q_SLOTS:
    void cmdSubmit_Click();
    void Check1_Click();
    void lblGoToHome_Click();
    void cmdClose_Click();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Unload();
    // The message box keeps its line breaks as CR LF, as it was designed.
    QString messageText() const;
    void setMessageText(const QString &text);
    // A hint rule answers what a box holds once it gains or loses the focus.
    using HintRule = QString (*)(const QString &text, const QString &hint);
    void applyHintRule(QObject *box, HintRule rule);
    bool refusesSpace(QObject *box) const;

    Program &m_program;
    Services &m_services;
    QLabel *m_Label2 = nullptr;
    QPushButton *m_Check1 = nullptr;
    QPushButton *m_cmdClose = nullptr;
    QPushButton *m_cmdSubmit = nullptr;
    QLineEdit *m_txtName = nullptr;
    QLineEdit *m_txtEmail = nullptr;
    QLineEdit *m_txtFriendEmail = nullptr;
    QLineEdit *m_txtFriendName = nullptr;
    QPlainTextEdit *m_txtMessage = nullptr;
};
