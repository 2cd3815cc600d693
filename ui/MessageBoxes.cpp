#include "MessageBoxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QStyle>

namespace MessageBoxes {

namespace {

// Beside the title: the window's icon, its close button and, on some
// desktops, more buttons; each about as wide as the bar is high.
constexpr int titleBarButtons = 4;

} // namespace

int titleBarWidth(const QWidget *window, const QString &title)
{
    // The window manager draws the title, in its own font: the desktop's
    // title font where the platform tells it, else the application's, and
    // bold as most title bars are.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    const int barHeight = window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window);
    return QFontMetrics(font).horizontalAdvance(title) + titleBarButtons * barHeight;
}

void fitTitle(QMessageBox *box)
{
    // The box fixes its own size from its layout's each time it is shown,
    // over any minimum width or resize, and Qt offers no width of its own
    // for it (a style sheet would change how it is drawn): a strut in the
    // layout is the one way to keep it wide. That layout being a grid is
    // Qt's own choice, so it is checked; a Qt that changes it costs only the
    // strut, never the box.
    auto *grid = qobject_cast<QGridLayout *>(box->layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int strut = titleBarWidth(box, box->windowTitle()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

} // namespace MessageBoxes
