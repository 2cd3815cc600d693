#pragma once

#include <QProxyStyle>

// Draws a closed drop-down list as a flat field in its palette's button
// colour, with a plain arrow in the button-text colour. The application
// style's raised gradient would lighten the designed colour until white text
// on it could hardly be read.
class FlatListStyle final : public QProxyStyle
{
    Q_OBJECT
public:
    explicit FlatListStyle(QObject *parent = nullptr);

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget = nullptr) const override;
};
