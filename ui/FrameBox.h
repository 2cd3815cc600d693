#pragma once

#include <QWidget>

// A frame whose caption sits on its top edge, as the windows were designed,
// so the controls inside keep their designed distance from the caption.
// Nothing is measured until it is painted.
class FrameBox final : public QWidget
{
    Q_OBJECT
public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

    QString title() const { return m_title; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_title;
};
