#include "FrameBox.h"

#include <QPainter>

FrameBox::FrameBox(const QString &caption, QWidget *parent)
    : QWidget(parent)
    , m_title(caption)
{
    setAutoFillBackground(true);
    setAccessibleName(caption);
}

void FrameBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int top = m_title.isEmpty() ? 0 : metrics.height() / 2;

    // Etched edge: a dark line with a light one inside it.
    const QRect edge = rect().adjusted(0, top, -1, -1);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(edge.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.adjusted(1, 1, 0, 0));

    if (m_title.isEmpty())
        return;
    const int captionWidth = metrics.horizontalAdvance(m_title) + 4;
    // The caption starts where the reader starts: at the left, or at the right.
    const int captionLeft = isRightToLeft() ? width() - metrics.averageCharWidth() - captionWidth
                                            : metrics.averageCharWidth();
    const QRect captionRect(captionLeft, 0, captionWidth, metrics.height());
    painter.fillRect(captionRect, palette().color(backgroundRole()));
    painter.setPen(palette().color(QPalette::WindowText));
    const int reach = -metrics.tightBoundingRect(m_title).top();
    if (reach <= metrics.ascent() && metrics.boundingRect(m_title).height() <= metrics.height()) {
        painter.drawText(captionRect, Qt::AlignCenter | Qt::TextSingleLine, m_title);
        return;
    }
    // Marks reaching higher than the frame's font does (Devanagari's, from a
    // taller fallback font) would be cut off at the top, and so would the
    // letters of a fallback font whose line is taller, centred on the
    // frame's: the caption stands on the frame font's baseline, or lower
    // until the highest mark starts at the top.
    painter.drawText(QPoint(captionRect.left() + 2, qMax(reach, metrics.ascent())), m_title);
}
