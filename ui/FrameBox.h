#pragma once

#include <QGroupBox>

// A frame whose caption sits on its top edge, as the windows were designed,
// so the controls inside keep their designed distance from the caption.
class FrameBox final : public QGroupBox
{
    Q_OBJECT
public:
    explicit FrameBox(const QString &caption, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
