/*
 * Hides and shows hint text in watched line and plain-text edits as they gain and lose the focus.
 * Each call to watch records a box's hint, keyed by the box, and installs this object as the box's
 * event filter. The filter then compares the box's text, trimmed of blanks, with that hint.
 */
#include "HintFilter.h"

#include "Referral.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

QString textOf(const QObject *box)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(box))
        return line->text();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(box))
        return text->toPlainText();
    // Objects of neither type read as empty.
    return {};
}

void setTextOf(QObject *box, const QString &text)
{
    if (auto *line = qobject_cast<QLineEdit *>(box))
        line->setText(text);
    else if (auto *edit = qobject_cast<QPlainTextEdit *>(box))
        edit->setPlainText(text);
}

} // namespace

HintFilter::HintFilter(QObject *parent)
    : QObject(parent)
{
}

void HintFilter::watch(QLineEdit *box, const QString &hint)
{
    // Watching a box again replaces its hint.
    m_hints.insert(box, hint);
    box->installEventFilter(this);
}

void HintFilter::watch(QPlainTextEdit *box, const QString &hint)
{
    m_hints.insert(box, hint);
    box->installEventFilter(this);
}

bool HintFilter::eventFilter(QObject *watched, QEvent *event)
{
    const bool focusIn = event->type() == QEvent::FocusIn;
    if (!focusIn && event->type() != QEvent::FocusOut)
        return false;
    const auto hint = m_hints.constFind(watched);
    // Objects never passed to watch are left alone.
    if (hint == m_hints.cend())
        return false;
    // Blanks are spaces only, as the referral counts them.
    const QString trimmed = Referral::trimBlanks(textOf(watched));
    // Focus in clears the box only while it holds exactly its hint. Focus out refills it only when
    // nothing but blanks remains.
    if (focusIn && trimmed == *hint)
        setTextOf(watched, QString());
    else if (!focusIn && trimmed.isEmpty())
        setTextOf(watched, *hint);
    // Returning false lets the box handle the focus change as well.
    return false;
}
