#include "Look.h"
#include "Twips.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>

namespace Twips {

void place(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(rect(left, top, width, height));
}

} // namespace Twips

namespace Look {

QColor readingBlue()
{
    return QColor(124, 165, 231);
}

QFont verdana(double pointSize, bool bold, bool underline)
{
    QFont font;
    font.setFamilies({QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    font.setItalic(false);
    font.setUnderline(underline);
    return font;
}

QFont msSansSerif(double pointSize)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPointSizeF(pointSize);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void growToFit(QLabel *label)
{
    QRect geometry = label->geometry();
    if (label->wordWrap()) {
        geometry.setHeight(qMax(geometry.height(), label->heightForWidth(geometry.width())));
    } else {
        geometry.setWidth(qMax(geometry.width(), label->sizeHint().width()));
        if (const QWidget *parent = label->parentWidget(); parent && geometry.right() >= parent->width())
            geometry.moveRight(qMax(geometry.width() - 1, parent->width() - 1));
    }
    label->setGeometry(geometry);
}

void paintReadingWindow(QWidget *window)
{
    QPalette palette = window->palette();
    const QColor blue = readingBlue();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, blue);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

} // namespace Look
