#include "Look.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontDatabase>
#include <QLabel>
#include <QPalette>
#include <QSet>
#include <QWidget>

namespace Look {

QColor readingBlue()
{
    return QColor(124, 165, 231);
}

QColor navy()
{
    return QColor(0, 0, 128);
}

QColor offerBlue()
{
    return QColor(0, 0, 255);
}

QColor forumButtonBlue()
{
    return QColor(0, 0, 192);
}

QColor catalogueYellow()
{
    return QColor(255, 255, 0);
}

namespace {

// The designed family where installed, else the chosen stand-in. Deciding once
// spares the font matching a search for a missing family with every font.
QString familyOrStandIn(const char *designed, const char *standIn)
{
    const QString family = QLatin1String(designed);
    // families() lists what is installed; hasFamily() would also ask fontconfig
    // for aliases, which costs more than the whole window.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive) ? family : QLatin1String(standIn);
}

} // namespace

QFont verdana(double pointSize, FontStyles styles)
{
    static const QString family = familyOrStandIn("Verdana", "DejaVu Sans");
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setItalic(false);
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    return font;
}

QFont msSansSerif(double pointSize)
{
    static const QString family = familyOrStandIn("MS Sans Serif", "Liberation Sans");
    QFont font(family);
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

void setTabChain(const QWidgetList &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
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

namespace {

QPalette readingPalette(QPalette palette)
{
    const QColor blue = readingBlue();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, blue);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    // A greyed-out caption that can still be read on the light blue.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(88, 96, 112));
    return palette;
}

} // namespace

void paintReadingWindow(QWidget *window)
{
    window->setPalette(readingPalette(window->palette()));
    window->setAutoFillBackground(true);
}

void paintReadingWindowClass(QWidget *window)
{
    static QSet<QByteArray> registered;
    const QByteArray className = window->metaObject()->className();
    if (!registered.contains(className)) {
        QPalette palette = readingPalette(QApplication::palette());
        // Nothing to resolve against: children then share this very palette.
        palette.setResolveMask(0);
        QApplication::setPalette(palette, className.constData());
        registered.insert(className);
    }
    window->setAutoFillBackground(true);
}

} // namespace Look
