#pragma once

#include <QLabel>

// A label that acts when clicked, or when Enter or Space is pressed on it,
// shows a pointing hand over it, and tells assistive tools it is a link.
class LinkLabel final : public QLabel
{
    Q_OBJECT
public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

    // What a click does.
    void activate();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The font's underline would hide marks drawn under the letters.
    void drawUnderlinedBelowMarks();

    bool m_pressed = false; // a press that a release makes a click
};
