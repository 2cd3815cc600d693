#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QLineEdit;
class QPlainTextEdit;

// Shows a hint in a text box while it holds nothing of the user's: the hint
// goes when the box takes the focus, and comes back when the box is left
// holding nothing but blanks. What the user typed is never changed.
class HintFilter final : public QObject
{
    Q_OBJECT
public:
    explicit HintFilter(QObject *parent = nullptr);

    void watch(QLineEdit *box, const QString &hint);
    void watch(QPlainTextEdit *box, const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QHash<const QObject *, QString> m_hints;
};
