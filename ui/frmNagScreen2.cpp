/*
 * Builds the farewell window, which holds a support text, a link-like button, a refer-a-friend
 * form and a download panel, and ends the program when the window closes. The constructor places
 * every control in design units, gives each referral box its hint as starting text and accessible
 * name, and sets the tab order. Form_Load picks one of four support texts at random and keeps the
 * window on top. eventFilter swaps each box's hint in and out as the focus moves and blocks spaces
 * in the two address boxes. Submit trims and checks the values before modTellAFriend sends them,
 * and both Exit and closing call Program::ShutDown.
 */
#include "frmNagScreen2.h"

#include "AppInfo.h"
#include "FrameBox.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Program.h"
#include "Services.h"
#include "Twips.h"
#include "modHelp.h"
#include "modTellAFriend.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

// Both frames share this background; addNavyFrame also gives them white captions.
const QColor navy(0, 0, 128);

// Each referral box starts with its hint as both its text and its accessible name. applyHintRule
// reads the hint back from that name, so the two must stay equal.
QLineEdit *addReferralBox(QWidget *frame, const char *name, const QString &hint, int left, int top)
{
    auto *box = new QLineEdit(hint, frame);
    box->setObjectName(QLatin1String(name));
    box->setFont(Look::msSansSerif(8.25));
    box->setAccessibleName(hint);
    Twips::place(box, left, top, 3375, 285);
    return box;
}

FrameBox *addNavyFrame(QWidget *window, const char *name, const QString &caption)
{
    auto *frame = new FrameBox(caption, window);
    frame->setObjectName(QLatin1String(name));
    frame->setFont(Look::verdana(9.75, true));
    Look::setBackground(frame, navy);
    Look::setTextColour(frame, Qt::white);
    return frame;
}

} // namespace

frmNagScreen2::frmNagScreen2(Program &program, Services &services, QWidget *parent)
    : QWidget(parent)
    , m_program(program)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::windowCaption());
    setWindowIcon(AppInfo::applicationIcon());
    setFont(Look::msSansSerif(8.25));
    Look::setBackground(this, Qt::white);
    // The fixed size of 11115 by 4725 design units keeps the window from being resized.
    setFixedSize(Twips::toPixels(11115), Twips::toPixels(4725));

    auto *Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(tr("Program icon"));
    // The icon is drawn at 32 by 32 at the window's pixel ratio, so it stays sharp on high-density
    // screens.
    Picture1->setPixmap(AppInfo::applicationIcon().pixmap(QSize(32, 32), devicePixelRatio()));
    Picture1->setAlignment(Qt::AlignCenter);
    Twips::place(Picture1, 360, 120, 540, 540);

    auto *Label1 = new QLabel(AppInfo::windowCaption(), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Look::msSansSerif(18));
    Twips::place(Label1, 1080, 240, 4440, 435);

    // Label2 starts with support text 1; Form_Load replaces it with a random choice.
    m_Label2 = new QLabel(supportText(1), this);
    m_Label2->setObjectName(QStringLiteral("Label2"));
    m_Label2->setFont(Look::verdana(9.75, true));
    m_Label2->setWordWrap(true);
    m_Label2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(m_Label2, 120, 840, 6975, 1095);

    // A check box drawn as a push button: each click opens the page once.
    m_Check1 = new QPushButton(tr("Click Here To Visit Runeforum Now"), this);
    m_Check1->setObjectName(QStringLiteral("Check1"));
    m_Check1->setCheckable(true);
    m_Check1->setFont(Look::verdana(14.25));
    Look::setTextColour(m_Check1, QColor(0, 0, 192), QPalette::ButtonText);
    m_Check1->setCursor(Qt::PointingHandCursor);
    Twips::place(m_Check1, 30, 2040, 7185, 555);
    // clicked fires after the check state has flipped, so Check1_Click sees the new state.
    connect(m_Check1, &QPushButton::clicked, this, &frmNagScreen2::Check1_Click);

    m_cmdClose = new QPushButton(tr("E&xit"), this);
    m_cmdClose->setObjectName(QStringLiteral("cmdClose"));
    // With autoDefault, Enter presses Exit while it has the focus.
    m_cmdClose->setAutoDefault(true);
    Twips::place(m_cmdClose, 6000, 2760, 1245, 375);
    connect(m_cmdClose, &QPushButton::clicked, this, &frmNagScreen2::cmdClose_Click);

    FrameBox *Frame2 = addNavyFrame(this, "Frame2", tr("Refer A Friend"));
    Twips::place(Frame2, 120, 3240, 7065, 1455);
    // The boxes are created out of visual order; the setTabOrder calls below fix the order the
    // keyboard follows.
    m_txtName = addReferralBox(Frame2, "txtName", modTellAFriend::nameHint(), 85, 360);
    m_cmdSubmit = new QPushButton(tr("Refer A Friend &Now"), Frame2);
    m_cmdSubmit->setObjectName(QStringLiteral("cmdSubmit"));
    m_cmdSubmit->setFont(Look::verdana(8.25, true));
    m_cmdSubmit->setAutoDefault(true);
    Twips::place(m_cmdSubmit, 1920, 1080, 3375, 285);
    connect(m_cmdSubmit, &QPushButton::clicked, this, &frmNagScreen2::cmdSubmit_Click);
    m_txtEmail = addReferralBox(Frame2, "txtEmail", modTellAFriend::emailHint(), 3600, 360);
    m_txtFriendEmail = addReferralBox(Frame2, "txtFriendEmail", modTellAFriend::friendEmailHint(), 3600, 720);
    m_txtFriendName = addReferralBox(Frame2, "txtFriendName", modTellAFriend::friendNameHint(), 85, 720);

    // Lies below the frame's edge, so it is never seen, yet it keeps its text
    // and its place in the tab order and is submitted.
    m_txtMessage = new QPlainTextEdit(Frame2);
    m_txtMessage->setObjectName(QStringLiteral("txtMessage"));
    m_txtMessage->setAccessibleName(modTellAFriend::messageHint());
    m_txtMessage->setFont(Look::msSansSerif(8.25));
    // Tab moves the focus on instead of typing a tab character, so the box keeps its place in the
    // tab chain.
    m_txtMessage->setTabChangesFocus(true);
    m_txtMessage->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Twips::place(m_txtMessage, 4800, 3600, 1815, 495);
    // The starting text goes through setMessageText, like every later change to the box.
    setMessageText(modTellAFriend::messageStartingText());

    FrameBox *Frame6 = addNavyFrame(this, "Frame6", tr("Download Zelvora"));
    Twips::place(Frame6, 7320, 120, 3735, 4575);
    // Two translated paragraphs are joined by a run of 61 blanks into one word-wrapped label.
    auto *Label3 = new QLabel(
        tr("If you have enjoyed this software you will surely be interested in our other Zelvora. "
           "From a single software, we have now grown to become the world\u2019s largest resource of "
           "zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all "
           "fields thus giving our users a wide choice depending on their interests.")
            + QString(61, QLatin1Char(' '))
            + tr("All the programs in the Zelvora suite are simple and easy to use. They are not only "
                 "fun to use but also very informative. Try them out today and share your experience "
                 "with your friends and family. "),
        Frame6);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setFont(Look::verdana(9));
    Label3->setWordWrap(true);
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(Label3, 120, 360, 3495, 3855);

    auto *lblGoToHome = new LinkLabel(tr("Click Here To Visit Zelvora"), Frame6);
    lblGoToHome->setObjectName(QStringLiteral("lblGoToHome"));
    lblGoToHome->setFont(Look::verdana(9, true, true));
    lblGoToHome->setWordWrap(false);
    Look::setTextColour(lblGoToHome, QColor(255, 255, 0));
    Twips::place(lblGoToHome, 75, 4250, 3585, 210);
    connect(lblGoToHome, &LinkLabel::clicked, this, &frmNagScreen2::lblGoToHome_Click);

    // A single filter on the five boxes drives both the hint swaps and the space check in
    // eventFilter.
    for (QObject *box : {static_cast<QObject *>(m_txtName), static_cast<QObject *>(m_txtEmail),
                         static_cast<QObject *>(m_txtFriendEmail), static_cast<QObject *>(m_txtFriendName),
                         static_cast<QObject *>(m_txtMessage)})
        box->installEventFilter(this);

    // The designed tab order; the first control to take the focus is Exit.
    setTabOrder(m_cmdClose, m_Check1);
    setTabOrder(m_Check1, m_txtName);
    setTabOrder(m_txtName, m_cmdSubmit);
    setTabOrder(m_cmdSubmit, m_txtEmail);
    setTabOrder(m_txtEmail, m_txtFriendEmail);
    setTabOrder(m_txtFriendEmail, m_txtFriendName);
    setTabOrder(m_txtFriendName, m_txtMessage);
    setTabOrder(m_txtMessage, lblGoToHome);
    m_cmdClose->setFocus();
}

QString frmNagScreen2::supportText(int index)
{
    // Indexes 0 to 2 pick their own texts; any other index, 3 included, falls to the default text.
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

int frmNagScreen2::supportTextIndex(double unit)
{
    // Single precision, as the draw was always made.
    const int index = static_cast<int>(static_cast<float>(unit) * 4.0f);
    // The product is truncated, so 0.6 gives 2.4 and index 2. A double just below 1, such as
    // 0.99999999, rounds to 1.0f and gives 4, which qBound brings back to 3; a negative product is
    // raised to 0.
    return qBound(0, index, 3);
}

void frmNagScreen2::Form_Load()
{
    m_services.seedRandom();
    m_Label2->setText(supportText(supportTextIndex(m_services.randomUnit())));
    // On top of other windows, without taking the focus from them.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setAttribute(Qt::WA_ShowWithoutActivating, true);
}

QString frmNagScreen2::messageText() const
{
    QString text = m_txtMessage->toPlainText();
    // QPlainTextEdit returns line breaks as LF. Replacing them with CR LF lets texts built with CR
    // LF, such as the starting text, compare equal to what the box holds.
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void frmNagScreen2::setMessageText(const QString &text)
{
    m_txtMessage->setPlainText(text);
}

void frmNagScreen2::applyHintRule(QObject *box, HintRule rule)
{
    // Each box's accessible name is its hint.
    if (box == m_txtMessage) {
        const QString text = rule(messageText(), modTellAFriend::messageHint());
        // The box is written only when the rule changes its text, so a focus change that keeps the
        // text leaves the caret and the content as they were.
        if (text != messageText())
            setMessageText(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(box)) {
        const QString text = rule(line->text(), line->accessibleName());
        if (text != line->text())
            line->setText(text);
    }
}

bool frmNagScreen2::refusesSpace(QObject *box) const
{
    // Only the two address boxes refuse a space.
    return box == m_txtEmail || box == m_txtFriendEmail;
}

bool frmNagScreen2::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        applyHintRule(watched, modTellAFriend::textOnFocusIn);
        break;
    case QEvent::FocusOut:
        applyHintRule(watched, modTellAFriend::textOnFocusOut);
        break;
    case QEvent::KeyPress:
        // Only a key whose text is exactly one space is caught. The box never receives it; a
        // message is shown and the focus is put back on the box.
        if (refusesSpace(watched) && static_cast<QKeyEvent *>(event)->text() == QLatin1String(" ")) {
            m_services.showMessage(this, tr("Email Address Cannot Contain Space"), MessageIcon::Stop,
                                   MessageButtons::Ok);
            static_cast<QWidget *>(watched)->setFocus();
            return true;
        }
        break;
    default:
        break;
    }
    // Focus events and all other keys are not consumed, so the box still gets them after any hint
    // rule has run.
    return QWidget::eventFilter(watched, event);
}

void frmNagScreen2::cmdSubmit_Click()
{
    using modTellAFriend::trimBlanks;
    // The values go in the order name, email, message, friend's name, friend's email, each trimmed
    // of outer blanks.
    const modTellAFriend::ReferralValues values{
        trimBlanks(m_txtName->text()), trimBlanks(m_txtEmail->text()), trimBlanks(messageText()),
        trimBlanks(m_txtFriendName->text()), trimBlanks(m_txtFriendEmail->text())};
    // An empty problem means every check passed; otherwise nothing is sent.
    const QString problem = modTellAFriend::checkAddresses(values);
    if (!problem.isEmpty()) {
        m_services.showMessage(this, problem, MessageIcon::Stop, MessageButtons::Ok);
        return;
    }
    modTellAFriend::SendReferral(m_services, this, values);
}

void frmNagScreen2::Check1_Click()
{
    if (!m_Check1->isChecked())
        return;
    // Unchecking at once means each click arrives checked, so each click opens the page exactly
    // once.
    m_Check1->setChecked(false);
    modHelp::OpenHomePage(m_services);
}

void frmNagScreen2::lblGoToHome_Click()
{
    modHelp::OpenCataloguePage(m_services);
}

void frmNagScreen2::cmdClose_Click()
{
    // Exit asks Program to shut down directly, without first closing this window.
    m_program.ShutDown();
}

void frmNagScreen2::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmNagScreen2::Form_Unload()
{
    // Program is told that this window is going before the shutdown, the same order frmMain
    // follows before its farewell.
    m_program.windowUnloading(this);
    m_program.ShutDown();
}
