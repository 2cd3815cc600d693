#include "LinkLabel.h"

#include <QGlyphRun>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>

namespace {

// Marks drawn under a letter: Vietnamese tone dots (ạ, ợ), cedillas and
// ogoneks, and Devanagari's vowel signs, viramas and nuktas. Where the font
// puts its underline they would be hidden, and with them the word.
bool hasMarksBelow(const QString &text)
{
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    return std::any_of(decomposed.cbegin(), decomposed.cend(), [](QChar c) {
        constexpr unsigned char attachedBelow = 202;
        constexpr unsigned char below = 220;
        return c.category() == QChar::Mark_NonSpacing
            && (c.combiningClass() == attachedBelow || c.combiningClass() == below
                || c.script() == QChar::Script_Devanagari);
    });
}

} // namespace

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    // Reachable from the keyboard, after the controls of the window.
    setFocusPolicy(Qt::TabFocus);
}

void LinkLabel::activate()
{
    Q_EMIT clicked();
}

void LinkLabel::mousePressEvent(QMouseEvent *event)
{
    // Taking the press makes the release come here too.
    event->accept();
    m_pressed = event->button() == Qt::LeftButton;
}

void LinkLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click: its release is no new click.
    event->accept();
    m_pressed = false;
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    const bool clicked = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    m_pressed = false;
    if (clicked)
        activate();
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        activate();
        event->accept();
        break;
    default:
        QLabel::keyPressEvent(event);
    }
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    if (font().underline() && hasMarksBelow(text()))
        drawUnderlinedBelowMarks();
    else
        QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().adjusted(0, 0, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

void LinkLabel::drawUnderlinedBelowMarks()
{
    // The text as QLabel draws it, without the font's own underline.
    QFont plain = font();
    plain.setUnderline(false);
    QPainter painter(this);
    painter.setFont(plain);
    const QRect area = contentsRect();
    const int flags = int(QStyle::visualAlignment(layoutDirection(), alignment()))
        | (wordWrap() ? Qt::TextWordWrap : 0);
    style()->drawItemText(&painter, area, flags, palette(), isEnabled(), text(), foregroundRole());

    // Its lines laid out as QPainter lays them out, each underlined just
    // below the lowest ink of its letters and marks. The label is aligned top
    // left, or top right for a right-to-left reader.
    QTextLayout layout(text(), plain, this);
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    option.setTextDirection(layoutDirection());
    layout.setTextOption(option);
    const QFontMetricsF metrics(plain, this);
    const QBrush brush = isEnabled() ? palette().brush(foregroundRole())
                                     : palette().brush(QPalette::Disabled, foregroundRole());
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(area.width());
        top = qCeil(top + metrics.leading());
        line.setPosition(QPointF(0, top));
        top += line.height();
        qreal inkBottom = line.y() + line.ascent();
        for (const QGlyphRun &run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const QList<quint32> glyphs = run.glyphIndexes();
            const QList<QPointF> positions = run.positions();
            for (qsizetype i = 0; i < glyphs.size(); ++i)
                inkBottom = qMax(inkBottom, positions.at(i).y() + font.boundingRect(glyphs.at(i)).bottom());
        }
        // On the first whole pixel of the screen below the ink. A label no
        // taller than its line has no room below the marks: there the
        // underline keeps to the label's last row, where it can be seen.
        const qreal ratio = devicePixelRatioF();
        const qreal below = qCeil((area.top() + inkBottom) * ratio) / ratio;
        const qreal underline = qMin(below, area.bottom() + 1 - metrics.lineWidth());
        // A right-to-left line ends at the label's right edge.
        const qreal left = isRightToLeft() ? area.right() + 1 - line.naturalTextWidth() : area.left() + line.x();
        painter.fillRect(QRectF(left, underline, line.naturalTextWidth(), metrics.lineWidth()), brush);
    }
    layout.endLayout();
}
