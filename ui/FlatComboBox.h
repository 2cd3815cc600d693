#pragma once

#include <QComboBox>

// A drop-down list whose closed face is a flat field in its palette's
// button colour, with a plain arrow in the button-text colour. The style's
// raised gradient would lighten the designed colour until white text on it
// could hardly be read.
class FlatComboBox final : public QComboBox
{
    Q_OBJECT
public:
    explicit FlatComboBox(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
