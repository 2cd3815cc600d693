/*
 * Shows a fixed-size modal box about the program. The constructor builds every control at its
 * designed place in twips. showModal creates one on the stack, centres it and runs it until it
 * closes. OK accepts the dialog, and the two link labels hand the Services to modHelp to open the
 * home page and the full-branding page.
 */
#include "frmAbout.h"

#include "AppInfo.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Services.h"
#include "Twips.h"
#include "modHelp.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPushButton>

namespace {

// Uses plain text, so a caption is never taken as markup; the text is wrapped and held at the top
// left of its designed box.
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
    link->setFont(Look::verdana(8.25, false, true));
    link->setWordWrap(false);
    return link;
}

} // namespace

frmAbout::frmAbout(Services &services, QWidget *parent)
    : QDialog(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(AppInfo::windowCaption());
    setModal(true);
    setWindowIcon(AppInfo::applicationIcon());
    Look::paintReadingWindowClass(this);
    // The size comes first, 455 by 256 pixels, because Twips::place mirrors each control across
    // this width for a right-to-left reader.
    setFixedSize(Twips::toPixels(6825), Twips::toPixels(3840));

    auto *Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(tr("Program icon"));
    // The icon is asked for at the screen's pixel ratio so it stays sharp when scaled; its 32 by
    // 32 size below is given in pixels, not twips.
    Picture1->setPixmap(AppInfo::applicationIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    Picture1->setGeometry(Twips::toPixels(240), Twips::toPixels(120), 32, 32);

    Twips::place(addLabel(this, "Label2", AppInfo::windowCaption(), Look::verdana(9.75, true)),
                 840, 120, 4575, 255);
    Twips::place(addLabel(this, "Label1",
                          tr("KZ Duda Zizi Zadura Software helps you to calculate your life path "
                             "number which refers to your native in-born qualities that would "
                             "accompany you throughout your life. This software will help you to "
                             "get an insight into the nature of your journey of life."),
                          Look::verdana(8.25)),
                 840, 600, 5775, 1065);

    auto *lblHomePage = addLink(this, "lblHomePage", tr("Click here to visit Runeforum"));
    Twips::place(lblHomePage, 2640, 1800, 4050, 195);
    connect(lblHomePage, &LinkLabel::clicked, this, &frmAbout::lblHomePage_Click);

    Twips::place(addLabel(this, "Label3",
                          tr("Home Business Opportunity. Start your own Internet business and make "
                             "money online. Get this software fully branded for your website."),
                          Look::verdana(8.25, true)),
                 840, 2130, 5685, 675);

    auto *lblCoBrand = addLink(this, "lblCoBrand", tr(" Click here for more details."));
    Twips::place(lblCoBrand, 4320, 2880, 2415, 195);
    connect(lblCoBrand, &LinkLabel::clicked, this, &frmAbout::lblCoBrand_Click);

    auto *Line1 = new QFrame(this);
    Line1->setObjectName(QStringLiteral("Line1"));
    Line1->setFrameShape(QFrame::NoFrame);
    Look::setBackground(Line1, Qt::white);
    // At -60 twips (-4 pixels) and 6900 twips (460 pixels) wide, this one-pixel white line runs
    // past both sides of the 455-pixel dialog.
    Line1->setGeometry(Twips::toPixels(-60), Twips::toPixels(3270), Twips::toPixels(6900), 1);

    auto *cmdOK = new QPushButton(tr("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setFont(Look::msSansSerif(8.25));
    cmdOK->setDefault(true);
    Twips::place(cmdOK, 5400, 3360, 1260, 345);
    // Enter presses the default button; Esc and the close box reject, which closes too.
    connect(cmdOK, &QPushButton::clicked, this, &frmAbout::cmdOK_Click);
    cmdOK->setFocus();
    // Tab goes from OK to the home-page link, then to the details link.
    setTabOrder(cmdOK, lblHomePage);
    setTabOrder(lblHomePage, lblCoBrand);

    // Runs last, once every label has its text, font and designed box; findChildren reaches every
    // QLabel below the dialog, the icon included.
    for (QLabel *label : findChildren<QLabel *>())
        Look::growToFit(label);
}

void frmAbout::showModal(Services &services)
{
    // Created without a parent. exec blocks until OK, Esc or the close box ends it, and the dialog
    // is destroyed on return.
    frmAbout about(services);
    Look::centreOnScreen(&about);
    about.exec();
}

void frmAbout::cmdOK_Click()
{
    // Closes the dialog with the Accepted result, which showModal does not read.
    accept();
}

void frmAbout::lblHomePage_Click()
{
    modHelp::OpenHomePage(m_services);
}

void frmAbout::lblCoBrand_Click()
{
    // The "more details" of the full-branding text beside it.
    modHelp::OpenFullBrandPage(m_services);
}
