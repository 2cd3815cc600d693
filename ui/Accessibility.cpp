#include "Accessibility.h"

#include "FarewellWindow.h"
#include "FrameBox.h"
#include "LinkLabel.h"
#include "ResultWindow.h"

#include <QAccessibleWidget>

namespace {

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

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    const auto is = [&className](const QMetaObject &type) { return className == QLatin1String(type.className()); };
    if (is(LinkLabel::staticMetaObject))
        return new LinkLabelAccessible(static_cast<LinkLabel *>(widget));
    if (is(FrameBox::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // Plain widgets as windows would otherwise be announced as mere panes.
    if (is(ResultWindow::staticMetaObject) || is(FarewellWindow::staticMetaObject))
        return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

} // namespace

namespace Accessibility {

void install()
{
    QAccessible::installFactory(factory);
}

} // namespace Accessibility
