#include "FlatComboBox.h"

#include <QStyleOptionComboBox>
#include <QStylePainter>

FlatComboBox::FlatComboBox(QWidget *parent)
    : QComboBox(parent)
{
}

void FlatComboBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    const QPalette &colours = option.palette;

    painter.fillRect(option.rect, colours.color(QPalette::Button));
    painter.setPen(colours.color(QPalette::Dark));
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));

    QStyleOption arrow(option);
    arrow.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this);
    arrow.state &= ~(QStyle::State_Sunken | QStyle::State_MouseOver);
    painter.drawPrimitive(QStyle::PE_IndicatorArrowDown, arrow);

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        focus.backgroundColor = colours.color(QPalette::Button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
    // The current entry, as the style writes it.
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}
