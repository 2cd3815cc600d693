#include "Accessibility.h"

#include "FlatComboBox.h"
#include "FrameBox.h"
#include "LinkLabel.h"

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

// Only the program's own widget classes and the widgets of the windows that
// adopt these interfaces get one of ours: Qt's own dialogs keep Qt's.
constexpr auto leftOutProperty = "kzLeftOutOfAccessibility";
constexpr auto adoptedProperty = "kzAdoptsAccessibility";

bool isLeftOut(const QObject *object)
{
    return object->property(leftOutProperty).toBool();
}

class LinkLabelAccessible final : public QAccessibleWidget
{
public:
    explicit LinkLabelAccessible(LinkLabel *label)
        : QAccessibleWidget(label, QAccessible::Link)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            return link()->text().trimmed();
        return text;
    }

    QStringList actionNames() const override { return {pressAction(), setFocusAction()}; }

    void doAction(const QString &action) override
    {
        if (action == pressAction() && link()->isEnabled() && link()->isVisible())
            link()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    LinkLabel *link() const { return static_cast<LinkLabel *>(widget()); }
};

// A plain container whose children are those of its widget, less the ones
// left out.
class ContainerAccessible final : public QAccessibleWidget
{
public:
    ContainerAccessible(QWidget *widget, QAccessible::Role role)
        : QAccessibleWidget(widget, role)
    {
    }

    int childCount() const override { return static_cast<int>(children().size()); }

    QAccessibleInterface *child(int index) const override
    {
        const QWidgetList shown = children();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child ? static_cast<int>(children().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
    }

private:
    QWidgetList children() const
    {
        QWidgetList shown;
        for (QObject *object : widget()->children()) {
            auto *child = qobject_cast<QWidget *>(object);
            if (child && !child->isWindow() && !isLeftOut(child))
                shown.append(child);
        }
        return shown;
    }
};

// A drop-down list named by what it asks for, its entry as its value and
// its text, where screen readers look for the entry. Qt's own names a list
// by its current entry on Linux, so that a screen reader says "November" for
// the month list and never "Month of birth".
class ListAccessible final : public QAccessibleWidget, public QAccessibleTextInterface
{
public:
    explicit ListAccessible(QComboBox *list)
        : QAccessibleWidget(list, QAccessible::ComboBox)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text kind) const override
    {
        if (kind == QAccessible::Value || (kind == QAccessible::Name && list()->accessibleName().isEmpty()))
            return list()->currentText();
        return QAccessibleWidget::text(kind);
    }

    // The open list.
    int childCount() const override { return 1; }

    QAccessibleInterface *child(int index) const override
    {
        return index == 0 ? QAccessible::queryAccessibleInterface(list()->view()) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return child && child->object() == list()->view() ? 0 : -1;
    }

    QStringList actionNames() const override { return {showMenuAction(), pressAction(), setFocusAction()}; }

    void doAction(const QString &action) override
    {
        if (action == showMenuAction() || action == pressAction()) {
            if (list()->view()->isVisible())
                list()->hidePopup();
            else
                list()->showPopup();
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

    // The entry as a text that can be read, not edited.
    QString text(int startOffset, int endOffset) const override
    {
        return list()->currentText().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(list()->currentText().size()); }
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int /*position*/) override { }
    int selectionCount() const override { return 0; }
    void selection(int /*selectionIndex*/, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = 0;
    }
    void addSelection(int /*startOffset*/, int /*endOffset*/) override { }
    void removeSelection(int /*selectionIndex*/) override { }
    void setSelection(int /*selectionIndex*/, int /*startOffset*/, int /*endOffset*/) override { }
    QRect characterRect(int /*offset*/) const override { return {}; }
    int offsetAtPoint(const QPoint & /*point*/) const override { return -1; }
    void scrollToSubstring(int /*startIndex*/, int /*endIndex*/) override { }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        *startOffset = offset;
        *endOffset = offset;
        return {};
    }

private:
    QComboBox *list() const { return static_cast<QComboBox *>(widget()); }
};

// A screen reader takes the first caret event of a box that has the focus
// for the focus itself, silently, and then passes over the focus event as
// nothing new; yet a text box answers its focus-in (selecting its text,
// clearing a hint) before Qt tells the focus. So while a screen reader
// listens, a text box gets its focus-in right after the focus is told, and
// before anything else reaches it.
// It watches one text box of a window that asks for it, and nothing else.
class FocusToldFirst final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    static bool isTextBox(const QObject *object)
    {
        return qobject_cast<const QLineEdit *>(object) || qobject_cast<const QPlainTextEdit *>(object)
            || qobject_cast<const QTextEdit *>(object);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (m_delivering)
            return false;
        // A scrolling box gets the mouse through its viewport.
        if (m_pending && (watched == m_pending || watched->parent() == m_pending) && reachesBox(event->type())) {
            deliver();
            return false;
        }
        if (event->type() != QEvent::FocusIn || !QAccessible::isActive() || !isTextBox(watched))
            return false;
        auto *box = static_cast<QWidget *>(watched);
        if (!box->hasFocus())
            return false;
        deliver();
        m_pending = box;
        m_reason = static_cast<QFocusEvent *>(event)->reason();
        QMetaObject::invokeMethod(this, &FocusToldFirst::deliver, Qt::QueuedConnection);
        return true;
    }

private:
    // What the box must not see before its focus-in.
    static bool reachesBox(QEvent::Type type)
    {
        switch (type) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            return false;
        }
    }

    void deliver()
    {
        const QPointer<QWidget> box = m_pending;
        m_pending = nullptr;
        if (!box || !box->hasFocus())
            return;
        m_delivering = true;
        QFocusEvent focusIn(QEvent::FocusIn, m_reason);
        QCoreApplication::sendEvent(box, &focusIn);
        m_delivering = false;
    }

    QPointer<QWidget> m_pending;
    Qt::FocusReason m_reason = Qt::OtherFocusReason;
    bool m_delivering = false;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const auto is = [&className](const QMetaObject &type) { return className == QLatin1String(type.className()); };
    if (is(LinkLabel::staticMetaObject))
        return new LinkLabelAccessible(static_cast<LinkLabel *>(widget));
    if (is(FrameBox::staticMetaObject))
        return new ContainerAccessible(widget, QAccessible::Grouping);
    if (is(FlatComboBox::staticMetaObject))
        return new ListAccessible(static_cast<QComboBox *>(widget));
    // Asked for the widget's own class first: a window that adopted these
    // interfaces and is a plain widget would otherwise be announced as a
    // mere pane.
    if (widget->isWindow() && widget->property(adoptedProperty).toBool()
        && className == QLatin1String(widget->metaObject()->className())
        && widget->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Window);
    // What Qt makes of a plain widget in such a window, less the children
    // left out.
    if (is(QWidget::staticMetaObject) && widget->window()->property(adoptedProperty).toBool())
        return new ContainerAccessible(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    QAccessible::installFactory(factory);
}

void adopt(QWidget *window)
{
    window->setProperty(adoptedProperty, true);
}

void tellFocusFirst(QWidget *window)
{
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *box : widgets) {
        if (!FocusToldFirst::isTextBox(box))
            continue;
        // One for each box, which owns it.
        auto *filter = new FocusToldFirst(box);
        box->installEventFilter(filter);
        // A scrolling box gets the mouse through its viewport.
        if (auto *area = qobject_cast<QAbstractScrollArea *>(box))
            area->viewport()->installEventFilter(filter);
    }
}

void leaveOut(QWidget *widget)
{
    widget->setProperty(leftOutProperty, true);
}

} // namespace Accessibility

#include "Accessibility.moc"
