#pragma once

#include "PrintedReading.h"

#include <QDate>
#include <QWidget>

class Browser;
class Clipboard;
class Messages;
class Printing;
class QPlainTextEdit;
class QPushButton;

// The result window: one reading, read-only, with Print and Back.
class ResultWindow final : public QWidget
{
    Q_OBJECT
public:
    // The reading for the number, caret at its start, focus on Back. The
    // name and the date of birth head the printed reading.
    ResultWindow(Browser &browser, Messages &messages, Clipboard &clipboard, Printing &printing, int number,
                 const QString &name, QDate birthDate, QWidget *parent = nullptr);

Q_SIGNALS:
    void backRequested();
    // The window is being closed, by Back or its close box.
    void closing();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void emptyClipboard();
    void print();

    Messages &m_messages;
    Clipboard &m_clipboard;
    Printing &m_printing;
    QPlainTextEdit *m_readingView = nullptr;
    QPushButton *m_backButton = nullptr;
    PrintedReading::Values m_printed;
};
