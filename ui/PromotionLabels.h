#pragma once

#include "WebPages.h"

#include <QtGlobal>

class LinkLabel;
class FrameBox;
class QRect;
class QString;
class Browser;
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
// Each frame's labels open their pages when clicked.
ForumFrame addForumFrame(QWidget *window, Browser &browser, int frameLeft);

struct OfferFrame {
    FrameBox *frame = nullptr;
    LinkLabel *coBrandLink = nullptr;
    LinkLabel *fullBrandLink = nullptr;
};
// The full-branding offer ends up on top, as designed.
OfferFrame addOfferFrame(QWidget *window, Browser &browser, int frameLeft, int frameTop, int coBrandTop);

// A link that opens a page of the publisher's when clicked.
void openOnClick(LinkLabel *link, Browser &browser, WebPages::Page page);

// The part of a frame inside its edge, where a link may make room for marks.
QRect insideEdge(const FrameBox *frame);

} // namespace PromotionLabels
