#pragma once

#include <QWidget>

class LinkLabel;
class Program;
class QPlainTextEdit;
class QPushButton;
class Services;

// The result window: one reading, read-only, with Back.
class frmLifepathNo final : public QWidget
{
    Q_OBJECT
public:
    frmLifepathNo(Program &program, Services &services, QWidget *parent = nullptr);

    // Caption, the four pieces of the text, caret to the start, then shown
    // with the focus on Back.
    void showReading(int number);

public Q_SLOTS:
    void cmdback_Click();
    void Label61_Click();
    void lblCobrand_Click();
    void lblFullBrand_Click();
    void txtDisplay_Change();
    void txtDisplay_Click();
    void txtDisplay_MouseDown();
    void txtDisplay_MouseMove();
    void txtDisplay_MouseUp();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_Unload();
    void emptyClipboard();

    Program &m_program;
    Services &m_services;
    QPlainTextEdit *m_txtDisplay = nullptr;
    QPushButton *m_cmdprint = nullptr;
    QPushButton *m_cmdback = nullptr;
};
