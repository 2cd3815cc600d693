/*
 * Builds the fixed-size window shown as the program says goodbye. It has a randomly chosen support
 * text, a toggle that opens the forum page, an Exit button that only emits exitRequested, a navy
 * "Refer A Friend" frame with hinted text boxes, and a catalogue frame with a link. The
 * constructor builds the header, buttons, referral frame and catalogue frame in that order; the
 * tab chain is set only after that, because it needs the pointers those builders return and store.
 * The shared Browser, Messages and HintFilter serve every part. The window stays on top,
 * stepDownForPage runs before a page opens, and each time the window is activated it is put on top
 * again.
 */
#include "FarewellWindow.h"

#include "Accessibility.h"
#include "AppIcon.h"
#include "AppInfo.h"
#include "Browser.h"
#include "FixedWindow.h"
#include "FrameBox.h"
#include "HintFilter.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Messages.h"
#include "PromotionLabels.h"
#include "RandomSource.h"
#include "Referral.h"
#include "Twips.h"
#include "WebPages.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>

namespace {

// A group frame in the design's navy, with white bold heading text, used for both the referral and
// the catalogue frames.
FrameBox *addNavyFrame(QWidget *window, const char *name, const QString &caption)
{
    auto *frame = new FrameBox(caption, window);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(Look::verdana(Look::PointSize::heading, Look::FontStyle::Bold));
    Look::setBackground(frame, Look::navy());
    Look::setTextColour(frame, Qt::white);
    return frame;
}

QLabel *addParagraph(QWidget *parent, const char *name, const QString &text, const QFont &font)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

} // namespace

FarewellWindow::FarewellWindow(Browser &browser, Messages &messages, RandomSource &random, QWidget *parent)
    : QWidget(parent)
    , m_browser(browser)
    , m_messages(messages)
    , m_hints(new HintFilter(this))
{
    // Must come before any child widget is created, since an assistive tool may ask for a widget's
    // interface as soon as it exists.
    Accessibility::adopt(this);
    setObjectName(QStringLiteral("frmNagScreen2"));
    // Closing deletes the window, right after closeEvent has emitted closing.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::windowCaption());
    setWindowIcon(AppIcon::icon());
    setFont(Look::msSansSerif(Look::PointSize::body));
    // White, and everything on it in the design's colours, not the theme's.
    QPalette colours = Look::designPalette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    setAutoFillBackground(true);
    // 11115 by 4725 twips; at 15 twips per pixel that would be 741 by 315 pixels.
    setFixedSize(Twips::toPixels(11115), Twips::toPixels(4725));
    FixedWindow::offerNoMaximising(this);

    buildHeader(random);
    QPushButton *exitButton = buildButtons();
    QPushButton *submitButton = buildReferralFrame();
    QWidget *catalogueLink = buildCatalogueFrame();

    // The designed tab order; the first control to take the focus is Exit.
    Look::setTabChain({exitButton, m_visitForumButton, m_nameEdit, submitButton, m_emailEdit, m_friendEmailEdit,
                       m_friendNameEdit, catalogueLink});
    exitButton->setFocus();
    Look::fitCjkTexts(this);
    // Covers only the text boxes that exist at this point, so it has to come after all builders
    // have run.
    Accessibility::tellFocusFirst(this);

    // Above other windows. Where the platform has no such thing (Wayland),
    // the hint is simply passed over.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

void FarewellWindow::buildHeader(RandomSource &random)
{
    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAccessibleName(tr("Program icon"));
    picture->setPixmap(AppIcon::icon().pixmap(QSize(Look::pictureSize, Look::pictureSize), devicePixelRatio()));
    picture->setAlignment(Qt::AlignCenter);
    Twips::place(picture, 360, 120, 540, 540);

    auto *captionLabel = new QLabel(AppInfo::windowCaption(), this);
    captionLabel->setObjectName(QStringLiteral("Label1"));
    captionLabel->setFont(Look::msSansSerif(Look::PointSize::farewellCaption));
    Twips::place(captionLabel, 1080, 240, 4440, 435);

    // The source is seeded before its one draw, which picks one of the four support texts.
    random.seedRandom();
    const QString support = supportText(supportTextIndex(random.randomUnit()));
    Twips::place(addParagraph(this, "Label2", support, Look::verdana(Look::PointSize::heading, Look::FontStyle::Bold)),
                 120, 840, 6975, 1095);
}

QPushButton *FarewellWindow::buildButtons()
{
    // A check box drawn as a push button: each click opens the page once.
    m_visitForumButton = new QPushButton(tr("Click Here To Visit Runeforum Now"), this);
    m_visitForumButton->setObjectName(QStringLiteral("Check1"));
    // clicked arrives after the toggle, so a click on an unchecked button finds it checked.
    // visitForum unchecks it again at once, so every click opens the page.
    m_visitForumButton->setCheckable(true);
    m_visitForumButton->setAccessibleName(tr("Visit Runeforum Now (opens its page in your browser)"));
    m_visitForumButton->setFont(Look::verdana(Look::PointSize::forumButton));
    Look::setTextColour(m_visitForumButton, Look::forumButtonBlue(), QPalette::ButtonText);
    m_visitForumButton->setCursor(Qt::PointingHandCursor);
    Twips::place(m_visitForumButton, 30, 2040, 7185, 555);
    connect(m_visitForumButton, &QPushButton::clicked, this, &FarewellWindow::visitForum);

    // The & makes Alt+X press Exit. Auto-default lets Enter press it while it has the focus.
    auto *exitButton = new QPushButton(tr("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("cmdClose"));
    exitButton->setAutoDefault(true);
    Twips::place(exitButton, 6000, 2760, 1245, 375);
    connect(exitButton, &QPushButton::clicked, this, &FarewellWindow::exitRequested);
    return exitButton;
}

// Each box starts with its hint as its text and its accessible name, so a screen reader names the
// box even after the hint has been cleared. The HintFilter gets the same hint for that box.
QLineEdit *FarewellWindow::addReferralBox(QWidget *frame, const char *name, const QString &hint, int left, int top)
{
    auto *box = new QLineEdit(hint, frame);
    box->setObjectName(QLatin1String(name));
    box->setFont(Look::msSansSerif(Look::PointSize::body));
    box->setAccessibleName(hint);
    Twips::place(box, left, top, 3375, 285);
    m_hints->watch(box, hint);
    return box;
}

QPushButton *FarewellWindow::buildReferralFrame()
{
    FrameBox *frame = addNavyFrame(this, "Frame2", tr("Refer A Friend"));
    Twips::place(frame, 120, 3240, 7065, 1455);
    m_nameEdit = addReferralBox(frame, "txtName", Referral::nameHint(), 85, 360);
    auto *submitButton = new QPushButton(tr("Refer A Friend &Now"), frame);
    submitButton->setObjectName(QStringLiteral("cmdSubmit"));
    submitButton->setFont(Look::verdana(Look::PointSize::body, Look::FontStyle::Bold));
    submitButton->setAutoDefault(true);
    Twips::place(submitButton, 1920, 1080, 3375, 285);
    connect(submitButton, &QPushButton::clicked, this, &FarewellWindow::submitReferral);
    m_emailEdit = addReferralBox(frame, "txtEmail", Referral::emailHint(), 3600, 360);
    m_friendEmailEdit = addReferralBox(frame, "txtFriendEmail", Referral::friendEmailHint(), 3600, 720);
    m_friendNameEdit = addReferralBox(frame, "txtFriendName", Referral::friendNameHint(), 85, 720);
    // Blanks are refused as they are typed into the two addresses.
    m_emailEdit->installEventFilter(this);
    m_friendEmailEdit->installEventFilter(this);

    // Lies below the frame's edge, so it is never seen, yet it keeps its text
    // and is submitted. What cannot be seen takes no keys: it is out of the
    // tab order and hidden from screen readers.
    m_messageEdit = new QPlainTextEdit(frame);
    m_messageEdit->setObjectName(QStringLiteral("txtMessage"));
    m_messageEdit->setFocusPolicy(Qt::NoFocus);
    Accessibility::leaveOut(m_messageEdit);
    m_messageEdit->setFont(Look::msSansSerif(Look::PointSize::body));
    // Tab moves the focus on instead of typing a tab into the text.
    m_messageEdit->setTabChangesFocus(true);
    m_messageEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The top is 3600 twips inside a frame only 1455 twips high, which is why the box is never
    // seen.
    Twips::place(m_messageEdit, 4800, 3600, 1815, 495);
    m_messageEdit->setPlainText(Referral::messageStartingText());
    m_hints->watch(m_messageEdit, Referral::messageHint());
    return submitButton;
}

QWidget *FarewellWindow::buildCatalogueFrame()
{
    FrameBox *frame = addNavyFrame(this, "Frame6", tr("Download Zelvora"));
    Twips::place(frame, 7320, 120, 3735, 4575);
    const QString catalogue = tr(
        "If you have enjoyed this software you will surely be interested in our other Zelvora. From a single "
        "software, we have now grown to become the world\u2019s largest resource of zelvora. Be it astrology, "
        "psychic, tarot, numerology or occult, we have programs in all fields thus giving our users a wide "
        "choice depending on their interests.\n"
        "All the programs in the Zelvora suite are simple and easy to use. They are not only fun to use but "
        "also very informative. Try them out today and share your experience with your friends and family.");
    Twips::place(addParagraph(frame, "Label3", catalogue, Look::verdana(Look::PointSize::promotion)), 120, 360, 3495,
                 3855);

    auto *link = new LinkLabel(tr("Click Here To Visit Zelvora"), frame);
    link->setObjectName(QStringLiteral("lblGoToHome"));
    link->setFont(Look::verdana(Look::PointSize::promotion, Look::FontStyle::Bold | Look::FontStyle::Underline));
    link->setWordWrap(false);
    Look::setTextColour(link, Look::catalogueYellow());
    Twips::place(link, 75, 4250, 3585, 210);
    link->makeRoomForMarks(PromotionLabels::insideEdge(frame));
    // Before the page opens: connected first, so it runs first.
    connect(link, &LinkLabel::clicked, this, &FarewellWindow::stepDownForPage);
    PromotionLabels::openOnClick(link, m_browser, WebPages::Page::Catalogue);
    return link;
}

// Indexes 0 to 2 pick their own text. Index 3, and any other value, gets the last one.
QString FarewellWindow::supportText(int index)
{
    switch (index) {
    case 0:
        return tr("Zelvora, such as this can be created and maintained only with your support. The best "
                  "way to support Runeforum is to visit Runeforum regularly and take part in the "
                  "discussions and other activities on the board.");
    case 1:
        return tr("Visit Runeforum regularly. Support Runeforum by taking part in the discussions and "
                  "other activities. These softwares cannot be supported and maintained, without you "
                  "regularly visiting Runeforum");
    case 2:
        return tr("Runeforum is a FREE online discussion forum for all things mystic. To help Runeforum "
                  "develop and maintain this software visit Runeforum regularly.");
    default:
        return tr("Runeforum needs your help. All you need to do is visit Runeforum regularly and take "
                  "part in the various discussions and activites to help us maintain and develop more "
                  "Zelvora.");
    }
}

// For example, 0.74 becomes 0.74 × 4 = 2.96, which truncates to 2. A value just below 1 can round
// up to 1.0 as a float, which gives 4, and qBound brings that back to 3; a negative value is
// raised to 0.
int FarewellWindow::supportTextIndex(double unit)
{
    // Single precision, as the draw was always made.
    const int index = static_cast<int>(static_cast<float>(unit) * 4.0F);
    return qBound(0, index, 3);
}

QString FarewellWindow::messageText() const
{
    // Line breaks are sent as CR LF, so "a\nb" becomes "a\r\nb".
    QString text = m_messageEdit->toPlainText();
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

bool FarewellWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Only the two address boxes are watched here.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
        m_messages.showMessage(this, tr("Email Address Cannot Contain Space"), MessageIcon::Stop, MessageButtons::Ok);
        static_cast<QWidget *>(watched)->setFocus();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void FarewellWindow::setKeptOnTop(bool onTop)
{
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowStaysOnTopHint, onTop);
    // Nothing is done if the flag already has the wanted value, so repeated activations cost
    // nothing.
    if (flags == windowFlags())
        return;
    // Told to the shown window as it is: setWindowFlags() would hide it and
    // show it anew.
    overrideWindowFlags(flags);
    // A window not yet shown has no handle. Its flags are then taken from the widget when it is
    // created.
    if (QWindow *handle = windowHandle())
        handle->setFlags(flags);
}

bool FarewellWindow::event(QEvent *event)
{
    // Each activation puts the window back on top, so it is on top again after a page or a message
    // has stepped in front of it.
    if (event->type() == QEvent::WindowActivate)
        setKeptOnTop(true);
    return QWidget::event(event);
}

void FarewellWindow::submitReferral()
{
    // A refused referral only shows a message, after which the window is
    // active, and on top, again.
    stepDownForPage();
    // The five fields are checked with the browser's longest address as a limit. An empty problem
    // means the referral address may be opened; otherwise the problem is shown as a Stop message.
    const Referral::Checked checked = Referral::check(
        {m_nameEdit->text(), m_emailEdit->text(), messageText(), m_friendNameEdit->text(), m_friendEmailEdit->text()},
        m_browser.longestAddress());
    if (checked.problem.isEmpty())
        m_browser.openUrl(checked.address);
    else
        m_messages.showMessage(this, checked.problem, MessageIcon::Stop, MessageButtons::Ok);
}

void FarewellWindow::visitForum()
{
    // Only the click that checks the button opens the page. Unchecking it at once keeps the button
    // looking unpressed.
    if (!m_visitForumButton->isChecked())
        return;
    m_visitForumButton->setChecked(false);
    stepDownForPage();
    WebPages::open(m_browser, WebPages::Page::Home);
}

void FarewellWindow::closeEvent(QCloseEvent *event)
{
    // Observers hear of the closing before the close is accepted.
    Q_EMIT closing();
    event->accept();
}
