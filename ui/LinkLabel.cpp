#include "LinkLabel.h"

#include <QGlyphRun>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRawFont>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <utility>

namespace {

// Marks drawn under a letter (Vietnamese tone dots such as ạ and ợ, cedillas
// and ogoneks, Devanagari's vowel signs, viramas and nuktas), which the font's
// underline would hide, and marks stacked above a letter (Vietnamese ễ, ố),
// which reach above the line into the underline of the line before.
bool hasMarksInTheUnderlinesWay(const QString &text)
{
    constexpr unsigned char attachedBelow = 202;
    constexpr unsigned char below = 220;
    constexpr unsigned char above = 230;
    const QString decomposed = text.normalized(QString::NormalizationForm_D);
    int marksAbove = 0;
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing) {
            marksAbove = 0;
            continue;
        }
        if (c.combiningClass() == attachedBelow || c.combiningClass() == below
            || c.script() == QChar::Script_Devanagari)
            return true;
        if (c.combiningClass() == above && ++marksAbove == 2)
            return true;
    }
    return false;
}

qreal ceilToPixel(qreal value, qreal ratio)
{
    return qCeil(value * ratio) / ratio;
}

qreal floorToPixel(qreal value, qreal ratio)
{
    return qFloor(value * ratio) / ratio;
}

// The highest and lowest ink of a line's letters and marks, as laid out.
std::pair<qreal, qreal> inkRows(QTextLine line)
{
    qreal top = line.y() + line.ascent();
    qreal bottom = top;
    const QList<QGlyphRun> runs = line.glyphRuns();
    for (const QGlyphRun &run : runs) {
        const QRawFont font = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
            const QRectF box = font.boundingRect(glyphs.at(i)).translated(positions.at(i));
            top = qMin(top, box.top());
            bottom = qMax(bottom, box.bottom());
        }
    }
    return {top, bottom};
}

// Lays the text out in lines of the given width as QPainter would, then moves
// the first line down until its highest marks start at the top, and spreads
// the lines over what the given height leaves spare, as far as an underline
// between two lines needs to keep clear of both. Returns the height taken.
qreal layOutClearOfMarks(QTextLayout &layout, const QFontMetricsF &metrics, qreal width, qreal height, qreal ratio)
{
    qreal top = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        top = qCeil(top + metrics.leading());
        line.setPosition(QPointF(0, top));
        top += line.height();
    }
    layout.endLayout();
    const int count = layout.lineCount();
    if (count == 0)
        return 0;
    const qreal shift = ceilToPixel(qMax<qreal>(0, -inkRows(layout.lineAt(0)).first), ratio);
    const qreal gap = 1;
    qreal wanted = 0;
    for (int i = 1; i < count; ++i) {
        const qreal overlap = inkRows(layout.lineAt(i - 1)).second - inkRows(layout.lineAt(i)).first;
        wanted = qMax(wanted, overlap + 2 * gap + metrics.lineWidth());
    }
    const qreal natural = shift + top;
    const qreal spare = count > 1 ? floorToPixel(qMax<qreal>(0, height - natural) / (count - 1), ratio) : 0;
    const qreal spread = qMin(ceilToPixel(wanted, ratio), spare);
    for (int i = 0; i < count; ++i) {
        QTextLine line = layout.lineAt(i);
        line.setPosition(QPointF(line.x(), line.y() + shift + i * spread));
    }
    return natural + (count - 1) * spread;
}

// The columns of an image row range where the underline would come within a
// pixel of the letters' ink.
QList<bool> blockedColumns(const QImage &ink, int row, int thickness, int gap)
{
    QList<bool> inked(ink.width(), false);
    for (int y = qMax(0, row - gap); y < qMin(ink.height(), row + thickness + gap); ++y) {
        for (int x = 0; x < ink.width(); ++x)
            inked[x] = inked[x] || qAlpha(ink.pixel(x, y)) != 0;
    }
    QList<bool> blocked(ink.width(), false);
    for (int x = 0; x < ink.width(); ++x) {
        if (!inked[x])
            continue;
        for (int near = qMax(0, x - gap); near <= qMin(ink.width() - 1, x + gap); ++near)
            blocked[near] = true;
    }
    return blocked;
}

struct UnderlineRow {
    int row = 0;
    QList<bool> blocked; // the columns where it keeps clear of the letters
};

// Of the rows from rows.first to rows.second, and never below the label's
// last, the one where an underline over the columns from columns.first to
// columns.second is least broken; the highest of equals, to stay close to
// its line.
UnderlineRow leastBrokenRow(const QImage &ink, std::pair<int, int> rows, std::pair<int, int> columns, int thickness,
                            int gap)
{
    const int last = qMax(0, qMin(rows.second, ink.height() - thickness));
    UnderlineRow best{last, blockedColumns(ink, last, thickness, gap)};
    const auto brokenIn = [&columns](const QList<bool> &blocked) {
        return std::count(blocked.cbegin() + columns.first, blocked.cbegin() + qMax(columns.first, columns.second),
                          true);
    };
    qsizetype fewest = brokenIn(best.blocked);
    for (int row = qMin(rows.first, last); row < last; ++row) {
        QList<bool> blocked = blockedColumns(ink, row, thickness, gap);
        const qsizetype broken = brokenIn(blocked);
        if (broken < fewest) {
            fewest = broken;
            best = {row, std::move(blocked)};
        } else if (broken == fewest && row < best.row) {
            best = {row, std::move(blocked)};
        }
    }
    return best;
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

int LinkLabel::heightForWidth(int width) const
{
    const int designed = QLabel::heightForWidth(width);
    if (!hasMarksInTheUnderlinesWay(text()))
        return designed;
    QFont plain = font();
    plain.setUnderline(false);
    QTextLayout layout(text(), plain, this);
    QTextOption option;
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const QMargins margins = contentsMargins();
    const qreal height = layOutClearOfMarks(layout, QFontMetricsF(plain, this),
                                            width - margins.left() - margins.right(), 0, devicePixelRatioF());
    return qMax(designed, qCeil(height) + margins.top() + margins.bottom());
}

QSize LinkLabel::sizeHint() const
{
    QSize hint = QLabel::sizeHint();
    if (!wordWrap() && hasMarksInTheUnderlinesWay(text()))
        hint.setHeight(qMax(hint.height(), heightForWidth(hint.width())));
    return hint;
}

void LinkLabel::makeRoomForMarks(QRect room)
{
    if (!hasMarksInTheUnderlinesWay(text()))
        return;
    // No more than can be seen of it, so that every line and underline is
    // laid out where it shows.
    QRect shown = geometry().intersected(room);
    const int needed = wordWrap() ? heightForWidth(shown.width()) : sizeHint().height();
    if (needed > shown.height()) {
        shown.setBottom(qMin(room.bottom(), shown.top() + needed - 1));
        shown.setTop(qMax(room.top(), shown.bottom() - needed + 1));
    }
    setGeometry(shown);
}

QRect LinkLabel::shownContents() const
{
    const QRect contents = contentsRect();
    return parentWidget() ? contents.intersected(parentWidget()->rect().translated(-pos())) : contents;
}

void LinkLabel::paintEvent(QPaintEvent *event)
{
    if (hasMarksInTheUnderlinesWay(text()))
        drawClearOfMarks();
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

void LinkLabel::drawClearOfMarks()
{
    QFont plain = font();
    plain.setUnderline(false);
    const QRect area = shownContents();
    const qreal ratio = devicePixelRatioF();
    QTextLayout layout(text(), plain, this);
    QTextOption option(QStyle::visualAlignment(layoutDirection(), alignment()));
    option.setTextDirection(layoutDirection());
    option.setWrapMode(wordWrap() ? QTextOption::WordWrap : QTextOption::ManualWrap);
    layout.setTextOption(option);
    const QFontMetricsF metrics(plain, this);
    layOutClearOfMarks(layout, metrics, area.width(), area.height(), ratio);

    // The letters alone first, to see where an underline would touch them.
    QImage ink((QSizeF(area.size()) * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    ink.setDevicePixelRatio(ratio);
    ink.fill(Qt::transparent);
    QPainter inkPainter(&ink);
    inkPainter.setPen(Qt::black);
    layout.draw(&inkPainter, QPointF());
    inkPainter.end();

    const QBrush brush = isEnabled() ? palette().brush(foregroundRole())
                                     : palette().brush(QPalette::Disabled, foregroundRole());
    QPainter painter(this);
    painter.setPen(brush.color());
    layout.draw(&painter, area.topLeft());
    if (font().underline())
        drawUnderlines(painter, layout, ink);
}

void LinkLabel::drawUnderlines(QPainter &painter, const QTextLayout &layout, const QImage &ink) const
{
    // Each line's underline on the row, between the font's own and the next
    // line's letters, where keeping a pixel clear of every letter and mark
    // breaks it least.
    const QFontMetricsF metrics(layout.font(), this);
    const qreal ratio = ink.devicePixelRatio();
    const int gap = qMax(1, qRound(ratio));
    const int thickness = qMax(1, qRound(metrics.lineWidth() * ratio));
    const QRect area = shownContents();
    const QBrush brush = painter.pen().brush();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QRectF textRect = line.naturalTextRect();
        const int left = qMax(0, qFloor(textRect.left() * ratio));
        const int right = qMin(ink.width(), qCeil(textRect.right() * ratio));
        const int first = qCeil((line.y() + line.ascent() + qMax<qreal>(1, metrics.underlinePos())) * ratio);
        int last = ink.height() - thickness;
        if (i + 1 < layout.lineCount()) {
            const QTextLine next = layout.lineAt(i + 1);
            last = qMin(last, qFloor((next.y() + next.ascent() - metrics.xHeight()) * ratio) - thickness);
        }
        const UnderlineRow underline = leastBrokenRow(ink, {first, qMax(first, last)}, {left, right}, thickness, gap);
        int start = left;
        while (start < right) {
            int end = start;
            while (end < right && !underline.blocked.at(end))
                ++end;
            if (end > start) {
                painter.fillRect(QRectF(area.left() + start / ratio, area.top() + underline.row / ratio,
                                        (end - start) / ratio, thickness / ratio),
                                 brush);
            }
            start = end + 1;
        }
    }
}
