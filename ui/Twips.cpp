#include "Twips.h"

#include <QWidget>

namespace Twips {

void setDesignedGeometry(QWidget *widget, QRect designed)
{
    // Qt mirrors layouts, not absolute geometry: the designed places are
    // mirrored here, the one place every window's controls are put.
    const QWidget *parent = widget->parentWidget();
    widget->setGeometry(parent ? mirrored(designed, parent->width(), widget->isRightToLeft()) : designed);
}

void place(QWidget *widget, int left, int top, int width, int height)
{
    setDesignedGeometry(widget, rect(left, top, width, height));
}

} // namespace Twips
