#include "FarewellWindow.h"

#include "AppIcon.h"
#include "AppInfo.h"
#include "FrameBox.h"
#include "LinkLabel.h"
#include "Look.h"
#include "PromotionLabels.h"
#include "Services.h"
#include "Twips.h"
#include "referral.h"
#include "webpages.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QColor navy(0, 0, 128);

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

FarewellWindow::FarewellWindow(Services &services, QWidget *parent)
    : QWidget(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmNagScreen2"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::windowCaption());
    setWindowIcon(AppIcon::icon());
    setFont(Look::msSansSerif(8.25));
    Look::setBackground(this, Qt::white);
    setFixedSize(Twips::toPixels(11115), Twips::toPixels(4725));

    auto *picture = new QLabel(this);
    picture->setObjectName(QStringLiteral("Picture1"));
    picture->setAccessibleName(tr("Program icon"));
    picture->setPixmap(AppIcon::icon().pixmap(QSize(32, 32), devicePixelRatio()));
    picture->setAlignment(Qt::AlignCenter);
    Twips::place(picture, 360, 120, 540, 540);

    auto *captionLabel = new QLabel(AppInfo::windowCaption(), this);
    captionLabel->setObjectName(QStringLiteral("Label1"));
    captionLabel->setFont(Look::msSansSerif(18));
    Twips::place(captionLabel, 1080, 240, 4440, 435);

    m_services.seedRandom();
    auto *supportLabel = new QLabel(supportText(supportTextIndex(m_services.randomUnit())), this);
    supportLabel->setObjectName(QStringLiteral("Label2"));
    supportLabel->setFont(Look::verdana(9.75, true));
    supportLabel->setWordWrap(true);
    supportLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(supportLabel, 120, 840, 6975, 1095);

    // A check box drawn as a push button: each click opens the page once.
    m_visitForumButton = new QPushButton(tr("Click Here To Visit Runeforum Now"), this);
    m_visitForumButton->setObjectName(QStringLiteral("Check1"));
    m_visitForumButton->setCheckable(true);
    m_visitForumButton->setFont(Look::verdana(14.25));
    Look::setTextColour(m_visitForumButton, QColor(0, 0, 192), QPalette::ButtonText);
    m_visitForumButton->setCursor(Qt::PointingHandCursor);
    Twips::place(m_visitForumButton, 30, 2040, 7185, 555);
    connect(m_visitForumButton, &QPushButton::clicked, this, &FarewellWindow::visitForum);

    auto *exitButton = new QPushButton(tr("E&xit"), this);
    exitButton->setObjectName(QStringLiteral("cmdClose"));
    exitButton->setAutoDefault(true);
    Twips::place(exitButton, 6000, 2760, 1245, 375);
    connect(exitButton, &QPushButton::clicked, this, &FarewellWindow::exitRequested);

    FrameBox *referralFrame = addNavyFrame(this, "Frame2", tr("Refer A Friend"));
    Twips::place(referralFrame, 120, 3240, 7065, 1455);
    m_nameEdit = addReferralBox(referralFrame, "txtName", referral::nameHint(), 85, 360);
    auto *submitButton = new QPushButton(tr("Refer A Friend &Now"), referralFrame);
    submitButton->setObjectName(QStringLiteral("cmdSubmit"));
    submitButton->setFont(Look::verdana(8.25, true));
    submitButton->setAutoDefault(true);
    Twips::place(submitButton, 1920, 1080, 3375, 285);
    connect(submitButton, &QPushButton::clicked, this, &FarewellWindow::submitReferral);
    m_emailEdit = addReferralBox(referralFrame, "txtEmail", referral::emailHint(), 3600, 360);
    m_friendEmailEdit = addReferralBox(referralFrame, "txtFriendEmail", referral::friendEmailHint(), 3600, 720);
    m_friendNameEdit = addReferralBox(referralFrame, "txtFriendName", referral::friendNameHint(), 85, 720);

    // Lies below the frame's edge, so it is never seen, yet it keeps its text
    // and its place in the tab order and is submitted.
    m_messageEdit = new QPlainTextEdit(referralFrame);
    m_messageEdit->setObjectName(QStringLiteral("txtMessage"));
    m_messageEdit->setAccessibleName(referral::messageHint());
    m_messageEdit->setFont(Look::msSansSerif(8.25));
    m_messageEdit->setTabChangesFocus(true);
    m_messageEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Twips::place(m_messageEdit, 4800, 3600, 1815, 495);
    m_messageEdit->setPlainText(referral::messageStartingText());

    FrameBox *catalogueFrame = addNavyFrame(this, "Frame6", tr("Download Zelvora"));
    Twips::place(catalogueFrame, 7320, 120, 3735, 4575);
    auto *catalogueLabel = new QLabel(
        tr("If you have enjoyed this software you will surely be interested in our other Zelvora. "
           "From a single software, we have now grown to become the world\u2019s largest resource of "
           "zelvora. Be it astrology, psychic, tarot, numerology or occult, we have programs in all "
           "fields thus giving our users a wide choice depending on their interests.")
            + QString(61, QLatin1Char(' '))
            + tr("All the programs in the Zelvora suite are simple and easy to use. They are not only "
                 "fun to use but also very informative. Try them out today and share your experience "
                 "with your friends and family. "),
        catalogueFrame);
    catalogueLabel->setObjectName(QStringLiteral("Label3"));
    catalogueLabel->setFont(Look::verdana(9));
    catalogueLabel->setWordWrap(true);
    catalogueLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Twips::place(catalogueLabel, 120, 360, 3495, 3855);

    auto *catalogueLink = new LinkLabel(tr("Click Here To Visit Zelvora"), catalogueFrame);
    catalogueLink->setObjectName(QStringLiteral("lblGoToHome"));
    catalogueLink->setFont(Look::verdana(9, true, true));
    catalogueLink->setWordWrap(false);
    Look::setTextColour(catalogueLink, QColor(255, 255, 0));
    Twips::place(catalogueLink, 75, 4250, 3585, 210);
    PromotionLabels::openOnClick(catalogueLink, m_services, webpages::Page::Catalogue);

    for (QObject *box : {static_cast<QObject *>(m_nameEdit), static_cast<QObject *>(m_emailEdit),
                         static_cast<QObject *>(m_friendEmailEdit), static_cast<QObject *>(m_friendNameEdit),
                         static_cast<QObject *>(m_messageEdit)})
        box->installEventFilter(this);

    // The designed tab order; the first control to take the focus is Exit.
    setTabOrder(exitButton, m_visitForumButton);
    setTabOrder(m_visitForumButton, m_nameEdit);
    setTabOrder(m_nameEdit, submitButton);
    setTabOrder(submitButton, m_emailEdit);
    setTabOrder(m_emailEdit, m_friendEmailEdit);
    setTabOrder(m_friendEmailEdit, m_friendNameEdit);
    setTabOrder(m_friendNameEdit, m_messageEdit);
    setTabOrder(m_messageEdit, catalogueLink);
    exitButton->setFocus();

    // Above other windows. Where the platform has no such thing (Wayland),
    // the hint is simply passed over.
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
}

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

int FarewellWindow::supportTextIndex(double unit)
{
    // Single precision, as the draw was always made.
    const int index = static_cast<int>(static_cast<float>(unit) * 4.0f);
    return qBound(0, index, 3);
}

QString FarewellWindow::messageText() const
{
    QString text = m_messageEdit->toPlainText();
    return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

void FarewellWindow::applyHintRule(QObject *box, HintRule rule)
{
    // Each box's accessible name is its hint.
    if (box == m_messageEdit) {
        const QString text = rule(messageText(), referral::messageHint());
        if (text != messageText())
            m_messageEdit->setPlainText(text);
    } else if (auto *line = qobject_cast<QLineEdit *>(box)) {
        const QString text = rule(line->text(), line->accessibleName());
        if (text != line->text())
            line->setText(text);
    }
}

bool FarewellWindow::refusesSpace(QObject *box) const
{
    return box == m_emailEdit || box == m_friendEmailEdit;
}

bool FarewellWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        applyHintRule(watched, referral::textOnFocusIn);
        break;
    case QEvent::FocusOut:
        applyHintRule(watched, referral::textOnFocusOut);
        break;
    case QEvent::KeyPress:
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
    return QWidget::eventFilter(watched, event);
}

void FarewellWindow::submitReferral()
{
    using referral::trimBlanks;
    const referral::Values values{
        trimBlanks(m_nameEdit->text()), trimBlanks(m_emailEdit->text()), trimBlanks(messageText()),
        trimBlanks(m_friendNameEdit->text()), trimBlanks(m_friendEmailEdit->text())};
    const QString problem = referral::checkAddresses(values);
    if (!problem.isEmpty()) {
        m_services.showMessage(this, problem, MessageIcon::Stop, MessageButtons::Ok);
        return;
    }
    referral::send(m_services, this, values);
}

void FarewellWindow::visitForum()
{
    if (!m_visitForumButton->isChecked())
        return;
    m_visitForumButton->setChecked(false);
    webpages::open(m_services, webpages::Page::Home);
}

void FarewellWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT closing();
    event->accept();
}
