/*
 * Paints closed, non-editable drop-down lists flat, and leaves editable lists and every other
 * complex control to the wrapped style. The field is filled with the button colour and edged in
 * the dark colour, then the style draws the down arrow, and a focus frame over the edit field when
 * the list has focus.
 */
#include "FlatListStyle.h"

#include <QPainter>
#include <QStyleOptionComboBox>

FlatListStyle::FlatListStyle(QObject *parent)
    : QProxyStyle()
{
    // QProxyStyle's constructor takes a base style, not a parent, so the owner is set here.
    setParent(parent);
}

void FlatListStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                                       QPainter *painter, const QWidget *widget) const
{
    const auto *list = qstyleoption_cast<const QStyleOptionComboBox *>(option);
    if (control != CC_ComboBox || !list || list->editable) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QPalette &palette = list->palette;
    painter->save();
    painter->fillRect(list->rect, palette.color(QPalette::Button));
    painter->setPen(palette.color(QPalette::Dark));
    painter->drawRect(list->rect.adjusted(0, 0, -1, -1));

    QStyleOption arrow(*list);
    arrow.rect = subControlRect(CC_ComboBox, list, SC_ComboBoxArrow, widget);
    arrow.palette.setColor(QPalette::ButtonText, palette.color(QPalette::ButtonText));
    // Without sunken and hover the arrow stays flat while pressed or pointed at.
    arrow.state &= ~(State_Sunken | State_MouseOver);
    proxy()->drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);

    if (list->state & State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(*list);
        focus.rect = subControlRect(CC_ComboBox, list, SC_ComboBoxEditField, widget);
        focus.backgroundColor = palette.color(QPalette::Button);
        proxy()->drawPrimitive(PE_FrameFocusRect, &focus, painter, widget);
    }
    // Restoring undoes the pen change for whatever the caller paints next.
    painter->restore();
}
