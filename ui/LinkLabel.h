#pragma once

#include <QLabel>

class QImage;
class QPainter;
class QTextLayout;

// A label that acts when clicked, or when Enter or Space is pressed on it,
// shows a pointing hand over it, and tells assistive tools it is a link.
class LinkLabel final : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    // What a click does.
    void activate();

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

    // A label whose letters carry marks keeps inside the given part of its
    // parent, and where the marks need more height than that leaves it, it
    // grows down, then up, inside it.
    void makeRoomForMarks(QRect room);

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Text with marks below or stacked above its letters: laid out so that
    // no mark is cut, and underlined clear of every mark, where the font's
    // underline would hide the marks below or run through those above the
    // next line.
    void drawClearOfMarks();
    // What its parent lets be seen of the label's contents.
    QRect shownContents() const;
    void drawUnderlines(QPainter &painter, const QTextLayout &layout, const QImage &ink) const;

    bool m_pressed = false; // a press that a release makes a click
};
