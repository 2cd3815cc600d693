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

    // Only the plain option's part is wanted for the arrow.
    QStyleOption arrow(option); // NOLINT(cppcoreguidelines-slicing)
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
    // The current entry in the button-text colour. Some styles (Windows')
    // write a closed list's entry in a colour of their theme instead, which
    // the designed blue would swallow.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).adjusted(2, 0, -1, 0);
    style()->drawItemText(&painter, field, Qt::AlignLeft | Qt::AlignVCenter, colours, isEnabled(), option.currentText,
                          QPalette::ButtonText);
}
