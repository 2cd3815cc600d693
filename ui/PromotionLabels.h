#pragma once

#include <QtGlobal>

class LinkLabel;
class FrameBox;
class QString;
class QWidget;

// The forum label across the top and the two stacked offer labels lower
// down, shared by the main and result windows.
namespace PromotionLabels {

QString forumCaption();
QString coBrandCaption();
QString fullBrandCaption();

// A draw in [0, 1) as a whole number from 1 to 6, each equally likely.
qint16 drawOneToSix(double unit);
struct ForumFrame {
    FrameBox *frame = nullptr;
    LinkLabel *link = nullptr;
};
ForumFrame addForumFrame(QWidget *window, int frameLeft);

struct OfferFrame {
    FrameBox *frame = nullptr;
    LinkLabel *coBrandLink = nullptr;
    LinkLabel *fullBrandLink = nullptr;
};
// The full-branding offer ends up on top, as designed.
OfferFrame addOfferFrame(QWidget *window, int frameLeft, int frameTop, int coBrandTop);

} // namespace PromotionLabels
