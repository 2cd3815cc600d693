/*
 * Builds the modal About window at a fixed size. Positions and sizes are given in twips and
 * converted by Twips. The window shows the program icon, the caption, a description, two links
 * that open web pages through the given Browser, and an OK button. Every control is placed first.
 * Only after that do the labels grow to fit their text, the links make room inside the window's
 * rectangle, and CJK texts get fitted. That order matters because each of these steps works from
 * the geometry the steps before it have set.
 */
#include "AboutDialog.h"

#include "AppIcon.h"
#include "AppInfo.h"
#include "FixedWindow.h"
#include "LinkLabel.h"
#include "Look.h"
#include "PromotionLabels.h"
#include "Twips.h"
#include "WebPages.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Plain text keeps a translated string from being read as rich text. Labels wrap and sit at the
// top left of their designed box.
QLabel *addLabel(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setFont(font);
    return label;
}

// A one-line link, widened rather than wrapped if its text needs more room.
LinkLabel *addLink(QWidget *parent, const char *name, const QString &text)
{
    auto *link = new LinkLabel(text, parent);
    link->setObjectName(QLatin1String(name));
    link->setFont(Look::verdana(Look::PointSize::body, Look::FontStyle::Underline));
    link->setWordWrap(false);
    return link;
}

} // namespace

AboutDialog::AboutDialog(Browser &browser, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(AppInfo::windowCaption());
    setModal(true);
    setWindowIcon(AppIcon::icon());
    Look::paintReadingWindow(this);
    // A twip is 1/1440 inch. At 96 DPI, 15 twips make a pixel, so 6825 by 3840 twips would be 455
    // by 256 pixels.
    setFixedSize(Twips::toPixels(6825), Twips::toPixels(3840));
    FixedWindow::offerNoMaximising(this);

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAccessibleName(tr("Program icon"));
    // The pixmap is rendered at the device pixel ratio so the icon stays sharp on high-density
    // screens.
    picture->setPixmap(AppIcon::icon().pixmap(QSize(Look::pictureSize, Look::pictureSize), devicePixelRatio()));
    // The position comes from twips, but the size is pictureSize pixels, not twips.
    Twips::setDesignedGeometry(picture,
                               QRect(Twips::toPixels(240), Twips::toPixels(120), Look::pictureSize, Look::pictureSize));

    // Twips::place takes left, top, width and height in twips. Here that is the caption in bold
    // heading type.
    Twips::place(addLabel(this, "Label2", AppInfo::windowCaption(),
                          Look::verdana(Look::PointSize::heading, Look::FontStyle::Bold)),
                 840, 120, 4575, 255);
    Twips::place(addLabel(this, "Label1",
                          tr("KZ Duda Zizi Zadura Software helps you to calculate your life path "
                             "number which refers to your native in-born qualities that would "
                             "accompany you throughout your life. This software will help you to "
                             "get an insight into the nature of your journey of life."),
                          Look::verdana(Look::PointSize::body)),
                 840, 600, 5775, 1065);

    auto *homePageLink = addLink(this, "lblHomePage", tr("Click here to visit Runeforum"));
    Twips::place(homePageLink, 2640, 1800, 4050, 195);
    // A click opens the publisher's home page through the browser.
    PromotionLabels::openOnClick(homePageLink, browser, WebPages::Page::Home);

    Twips::place(addLabel(this, "Label3",
                          tr("Home Business Opportunity. Start your own Internet business and make "
                             "money online. Get this software fully branded for your website."),
                          Look::verdana(Look::PointSize::body, Look::FontStyle::Bold)),
                 840, 2130, 5685, 675);

    auto *fullBrandLink = addLink(this, "lblCoBrand", tr(" Click here for more details."));
    Twips::place(fullBrandLink, 4320, 2880, 2415, 195);
    // The "more details" of the full-branding text beside it.
    PromotionLabels::openOnClick(fullBrandLink, browser, WebPages::Page::FullBrand);

    // A 1-pixel white rule with no frame of its own. It starts 60 twips left of the window and is
    // 6900 twips wide, wider than the window's 6825, so it spans the window's full width.
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::NoFrame);
    Look::setBackground(line, Qt::white);
    Twips::setDesignedGeometry(line, QRect(Twips::toPixels(-60), Twips::toPixels(3270), Twips::toPixels(6900), 1));

    auto *okButton = new QPushButton(tr("OK"), this);
    okButton->setObjectName(QStringLiteral("cmdOK"));
    okButton->setFont(Look::msSansSerif(Look::PointSize::body));
    // As the default button it is pressed by Enter from anywhere in the dialog.
    okButton->setDefault(true);
    Twips::place(okButton, 5400, 3360, 1260, 345);
    // Enter presses the default button; Esc and the close box reject, which closes too.
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
    // Focus starts on OK. The tab order then runs from OK to the home link to the full-branding
    // link.
    okButton->setFocus();
    setTabOrder(okButton, homePageLink);
    setTabOrder(homePageLink, fullBrandLink);

    // findChildren searches the whole subtree, so it finds every label in the window, whatever its
    // parent.
    const QList<QLabel *> labels = findChildren<QLabel *>();
    for (QLabel *label : labels)
        Look::growToFit(label);
    // The window's own rectangle is the space each link may widen into.
    for (LinkLabel *link : {homePageLink, fullBrandLink})
        link->makeRoomForMarks(rect());
    // Runs last, after every size above has been settled.
    Look::fitCjkTexts(this);
}
