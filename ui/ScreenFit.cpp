#include "ScreenFit.h"

#include <QApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace ScreenFit {

QRect fitted(QRect frame, QRect available)
{
    const QSize size = frame.size().boundedTo(available.size());
    const int left = std::clamp(frame.left(), available.left(), available.left() + available.width() - size.width());
    const int top = std::clamp(frame.top(), available.top(), available.top() + available.height() - size.height());
    return {QPoint(left, top), size};
}

QRect centred(QSize frame, QRect available)
{
    QRect rect(QPoint(), frame);
    rect.moveCenter(available.center());
    return fitted(rect, available);
}

namespace {

// A title bar and borders as most window managers draw them, in device
// pixels, for a window whose frame nobody knows yet.
constexpr QMargins typicalFrame(8, 40, 8, 8);
// A scroll area narrower or lower than this would show nothing useful.
constexpr int smallestView = 80;

QMargins marginsOf(const QWidget *window)
{
    const QRect frame = window->frameGeometry();
    const QRect inner = window->geometry();
    return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
            frame.bottom() - inner.bottom()};
}

// A window not yet shown has no frame yet; another window of the program
// that is shown has one from the same window manager, as wide.
QMargins frameMargins(const QWidget *window)
{
    QMargins margins = marginsOf(window);
    if (!margins.isNull() || window->isVisible())
        return margins;
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (const QWidget *other : windows) {
        if (other != window && other->isVisible() && !marginsOf(other).isNull())
            return marginsOf(other);
    }
    // In the window's own pixels, which the scale factor makes larger.
    const qreal ratio = window->devicePixelRatioF();
    const auto scaled = [ratio](int pixels) { return static_cast<int>(std::ceil(pixels / ratio)); };
    return {scaled(typicalFrame.left()), scaled(typicalFrame.top()), scaled(typicalFrame.right()),
            scaled(typicalFrame.bottom())};
}

// The screen's free area for the window. A scaled frame is rounded to
// whole pixels both ways, so a pixel is spared at each edge.
QRect freeArea(const QScreen *screen, const QWidget *window)
{
    const QRect available = screen->availableGeometry();
    return qFuzzyCompare(window->devicePixelRatioF(), 1.0) ? available : available.marginsRemoved(QMargins(1, 1, 1, 1));
}

QScrollArea *newScrollArea(QWidget *parent)
{
    auto *area = new QScrollArea(parent);
    area->setObjectName(QStringLiteral("screenFit"));
    area->setFrameShape(QFrame::NoFrame);
    // The controls take the focus, not the area; tabbing to one scrolls it
    // into view.
    area->setFocusPolicy(Qt::NoFocus);
    area->setWidgetResizable(false);
    return area;
}

// Moves a window's controls into a page of the designed size inside a scroll
// area of the given size.
void scrollContent(QWidget *window, QSize view)
{
    QWidget *focus = window->focusWidget();
    if (auto *mainWindow = qobject_cast<QMainWindow *>(window)) {
        QWidget *client = mainWindow->takeCentralWidget();
        QScrollArea *area = newScrollArea(mainWindow);
        area->setWidget(client);
        area->setFixedSize(view);
        mainWindow->setCentralWidget(area);
    } else {
        auto *page = new QWidget;
        page->setObjectName(QStringLiteral("screenFitPage"));
        page->setFixedSize(window->size());
        page->setAutoFillBackground(window->autoFillBackground());
        const QList<QWidget *> children = window->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        for (QWidget *child : children) {
            if (child->isWindow())
                continue;
            // A new parent shows a child again unless it was hidden on purpose.
            const bool hidden = child->isHidden() && child->testAttribute(Qt::WA_WState_ExplicitShowHide);
            const QRect geometry = child->geometry();
            child->setParent(page);
            child->setGeometry(geometry);
            child->setHidden(hidden);
        }
        QScrollArea *area = newScrollArea(window);
        area->setWidget(page);
        window->setFixedSize(view);
        area->setGeometry(window->rect());
    }
    if (focus)
        focus->setFocus();
}

} // namespace

bool fitSize(QWidget *window, const QScreen *screen)
{
    if (!screen)
        screen = window->screen();
    if (!screen || window->findChild<QScrollArea *>(QStringLiteral("screenFit"), Qt::FindDirectChildrenOnly))
        return false;
    const QMargins margins = frameMargins(window);
    const QSize available = freeArea(screen, window).marginsRemoved(margins).size();
    // A window laid out by its layout has its fixed size only once the
    // layout has run.
    if (QLayout *layout = window->layout())
        layout->activate();
    const QSize size = window->size();
    const QSize overflow = (size - available).expandedTo(QSize(0, 0));
    if (overflow.isNull())
        return false;
    // The part of the window that scrolls loses what does not fit.
    const QWidget *content = window;
    if (const auto *mainWindow = qobject_cast<const QMainWindow *>(window))
        content = mainWindow->centralWidget();
    if (!content)
        return false;
    QSize view = (content->size() - overflow).expandedTo(QSize(smallestView, smallestView));
    // A scroll bar one way takes room the other way: given where there is
    // room, so that way needs no scrolling of its own.
    const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
    const QSize room = available - size;
    if (view.width() < content->width() && room.height() >= bar)
        view.rheight() += bar;
    if (view.height() < content->height() && room.width() >= bar)
        view.rwidth() += bar;
    scrollContent(window, view);
    window->adjustSize();
    return true;
}

void centre(QWidget *window)
{
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    const QMargins margins = frameMargins(window);
    const QRect frame = centred(window->size().grownBy(margins), freeArea(screen, window));
    // Placed by its inside: a position given for the frame before the frame
    // is known is taken differently by different window managers.
    window->setGeometry(frame.marginsRemoved(margins));
}

void placeAt(QWidget *window, QPoint frameTopLeft)
{
    const QScreen *screen = QGuiApplication::screenAt(frameTopLeft);
    if (!screen)
        screen = window->screen();
    if (!screen)
        return;
    const QMargins margins = frameMargins(window);
    const QRect frame = fitted(QRect(frameTopLeft, window->size().grownBy(margins)), freeArea(screen, window));
    window->setGeometry(frame.marginsRemoved(margins));
}

} // namespace ScreenFit
