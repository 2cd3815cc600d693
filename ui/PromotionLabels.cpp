/*
 * Builds the promotion frames that windows share. Each add function creates a frame on the given
 * window, places the frame and its links in twips, styles the links, and wires their clicks
 * through openOnClick to a page the browser opens. The captions come from the tr functions here,
 * so they are all translated in one context. The offer frame stacks two labels in one spot and
 * leaves only the full-branding one visible and reachable.
 */
#include "PromotionLabels.h"

#include "FrameBox.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Twips.h"

#include <QCoreApplication>
#include <QPalette>

namespace PromotionLabels {

// For a frame placed at 6300 by 615 twips, which is 420 by 41 pixels, the result is QRect(2, 2,
// 416, 37). The frame must already be placed when this is asked.
QRect insideEdge(const FrameBox *frame)
{
    // The etched edge is two pixels wide.
    constexpr int edge = 2;
    return frame->rect().adjusted(edge, edge, -edge, -edge);
}

namespace {

// The texts of this file, translated in the "PromotionLabels" context.
class Texts
{
    // Gives the free functions below a static tr without needing a QObject of their own.
    Q_DECLARE_TR_FUNCTIONS(PromotionLabels)
};

} // namespace

QString forumCaption()
{
    return Texts::tr("The Most Popular Online Mystic Discussion Board. Best Resource For Everything Mystic. "
                     "Visit Runeforum Now");
}

QString coBrandCaption()
{
    // A label without a buddy shows "&" as it is, so the designed "&&" is one "&" here.
    return Texts::tr("Co-brand this software for your site.  Increase loyalty and traffic to your site. "
                     "Put your site's name &  link here. See \"Help\" for details.    "
                     "Click Here for more info on co-branding.");
}

QString fullBrandCaption()
{
    return Texts::tr("Home Business Opportunity. Start your own Internet business and make money online. "
                     "Get this software fully branded for your website. Click here for more details.");
}

// Truncates unit times six and adds one, so 0.5 gives 4 and 0.99 gives 6. qBound holds
// out-of-range input at the ends: 1.0 would give 7 and becomes 6, and a negative unit becomes 1.
qint16 drawOneToSix(double unit)
{
    const int draw = static_cast<int>(unit * 6) + 1;
    return static_cast<qint16>(qBound(1, draw, 6));
}

ForumFrame addForumFrame(QWidget *window, Browser &browser, int frameLeft)
{
    ForumFrame forum;
    forum.frame = new FrameBox(QString(), window);
    forum.frame->setObjectName(QStringLiteral("Frame2"));
    // The frame is placed before its link because Twips::place mirrors a child across its parent's
    // width, and insideEdge reads the frame's rectangle.
    Twips::place(forum.frame, frameLeft, 0, 6300, 615);

    forum.link = new LinkLabel(forumCaption(), forum.frame);
    forum.link->setObjectName(QStringLiteral("Label61"));
    forum.link->setFont(Look::verdana(Look::PointSize::promotion, Look::FontStyle::Underline));
    Look::setTextColour(forum.link, Qt::white);
    Twips::place(forum.link, 120, 135, 6120, 585);
    forum.link->makeRoomForMarks(insideEdge(forum.frame));
    openOnClick(forum.link, browser, WebPages::Page::Home);
    return forum;
}

namespace {

LinkLabel *addOfferLabel(FrameBox *frame, const char *name, const QString &caption, int top)
{
    auto *label = new LinkLabel(caption, frame);
    label->setObjectName(QLatin1String(name));
    label->setFont(Look::verdana(Look::PointSize::body, Look::FontStyle::Bold | Look::FontStyle::Underline));
    Look::setTextColour(label, Look::offerBlue());
    // Opaque in the button face, so the upper label hides the lower one.
    Look::setBackground(label, Look::designPalette().color(QPalette::Button));
    Twips::place(label, 120, top, 5985, 615);
    label->makeRoomForMarks(insideEdge(frame));
    return label;
}

} // namespace

OfferFrame addOfferFrame(QWidget *window, Browser &browser, int frameLeft, int frameTop, int coBrandTop)
{
    OfferFrame offer;
    offer.frame = new FrameBox(QString(), window);
    offer.frame->setObjectName(QStringLiteral("fraFullBrand"));
    Twips::place(offer.frame, frameLeft, frameTop, 6300, 855);
    offer.coBrandLink = addOfferLabel(offer.frame, "lblCobrand", coBrandCaption(), coBrandTop);
    offer.fullBrandLink = addOfferLabel(offer.frame, "lblFullBrand", fullBrandCaption(), 165);
    openOnClick(offer.coBrandLink, browser, WebPages::Page::CoBrand);
    openOnClick(offer.fullBrandLink, browser, WebPages::Page::FullBrand);
    // The covered label is also hidden, so neither the mouse, the keyboard nor
    // a screen reader reaches it.
    offer.fullBrandLink->raise();
    offer.coBrandLink->hide();
    return offer;
}

void openOnClick(LinkLabel *link, Browser &browser, WebPages::Page page)
{
    // The lambda holds the browser by reference, so the browser must outlive the link. With the
    // link as context object, the connection ends when the link is destroyed.
    QObject::connect(link, &LinkLabel::clicked, link, [&browser, page] { WebPages::open(browser, page); });
}

} // namespace PromotionLabels
