/*
 * Shows one reading in a fixed-size window that deletes itself once closed. The constructor builds
 * the controls while the window is hidden; showReading then fills the read-only text, puts the
 * caret at its start and shows the window. Back and the close box both go to the Program. Back
 * asks it to return to the main window, and closing tells it the window is unloading before it
 * shows the farewell. Text changes and every mouse press, move and release over the text empty the
 * clipboard through Services.
 */
#include "frmLifepathNo.h"

#include "AppInfo.h"
#include "Descriptions.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Program.h"
#include "PromotionLabels.h"
#include "Services.h"
#include "Twips.h"
#include "frmMain.h"
#include "modHelp.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>

frmLifepathNo::frmLifepathNo(Program &program, Services &services, QWidget *parent)
    : QWidget(parent)
    , m_program(program)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmLifepathNo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::windowCaption());
    setFont(Look::verdana(8.25));
    Look::paintReadingWindowClass(this);
    // The size is 425 by 340 pixels. It is set before any control is placed, since Twips::place
    // mirrors controls across this width.
    setFixedSize(Twips::toPixels(6375), Twips::toPixels(5100));

    const auto forum = PromotionLabels::addForumFrame(this, 60);

    m_txtDisplay = new QPlainTextEdit(this);
    m_txtDisplay->setObjectName(QStringLiteral("txtDisplay"));
    m_txtDisplay->setReadOnly(true);
    m_txtDisplay->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_txtDisplay->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_txtDisplay->setTabChangesFocus(true);
    Twips::place(m_txtDisplay, 60, 690, 6300, 2955);
    // Mouse events go to the viewport, not the edit, so the filter sits there; tracking makes
    // moves arrive even with no button held.
    m_txtDisplay->viewport()->setMouseTracking(true);
    m_txtDisplay->viewport()->installEventFilter(this);
    // This also fires while showReading inserts the reading.
    connect(m_txtDisplay, &QPlainTextEdit::textChanged, this, &frmLifepathNo::txtDisplay_Change);

    m_cmdprint = new QPushButton(tr("&Print"), this);
    m_cmdprint->setObjectName(QStringLiteral("cmdprint"));
    m_cmdprint->setEnabled(false);
    m_cmdprint->setAutoDefault(false);
    Twips::place(m_cmdprint, 4080, 3780, 1095, 375);

    m_cmdback = new QPushButton(tr("&Back"), this);
    m_cmdback->setObjectName(QStringLiteral("cmdback"));
    m_cmdback->setAutoDefault(true);  // Enter presses it when focused
    Twips::place(m_cmdback, 5250, 3780, 1095, 375);
    connect(m_cmdback, &QPushButton::clicked, this, &frmLifepathNo::cmdback_Click);

    const auto offer = PromotionLabels::addOfferFrame(this, 60, 4200, 165);

    connect(forum.Label61, &LinkLabel::clicked, this, &frmLifepathNo::Label61_Click);
    connect(offer.lblCobrand, &LinkLabel::clicked, this, &frmLifepathNo::lblCobrand_Click);
    connect(offer.lblFullBrand, &LinkLabel::clicked, this, &frmLifepathNo::lblFullBrand_Click);

    // Tab runs Back, reading, forum link, full-branding link. Print, which is created disabled,
    // and the hidden co-branding label are left out.
    setTabOrder(m_cmdback, m_txtDisplay);
    setTabOrder(m_txtDisplay, forum.Label61);
    setTabOrder(forum.Label61, offer.lblFullBrand);
    m_txtDisplay->setAccessibleName(tr("Your reading"));
    m_cmdback->setFocus();
}

void frmLifepathNo::showReading(int number)
{
    setWindowTitle(tr("DudaZizi Zadura"));
    // Pieces are inserted at the caret. Because the caret is then moved to 0, a second call would
    // put its pieces before the first reading.
    for (const QString &piece : lifepath::resultPieces(number))
        m_txtDisplay->insertPlainText(piece);
    QTextCursor caret = m_txtDisplay->textCursor();
    caret.setPosition(0);
    m_txtDisplay->setTextCursor(caret);
    show();
    m_cmdback->setFocus();
}

void frmLifepathNo::cmdback_Click()
{
    m_program.returnToMainWindow(this);
}

void frmLifepathNo::closeEvent(QCloseEvent *event)
{
    // The Program learns the window is unloading before the farewell is shown.
    Form_Unload();
    event->accept();
}

void frmLifepathNo::Form_Unload()
{
    m_program.windowUnloading(this);
    m_program.showFarewell();
}

bool frmLifepathNo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_txtDisplay->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            txtDisplay_MouseDown();
            break;
        case QEvent::MouseButtonRelease:
            txtDisplay_MouseUp();
            // A release counts as both mouse-up and click, so the clipboard is emptied twice.
            txtDisplay_Click();
            break;
        case QEvent::MouseMove:
            txtDisplay_MouseMove();
            break;
        default:
            break;
        }
    }
    // The base returns false, so the viewport still gets the event and selecting still works.
    return QWidget::eventFilter(watched, event);
}

// Whatever the user does over the reading empties the clipboard, so the
// reading does not leave the program by copy and paste.
void frmLifepathNo::emptyClipboard() { m_services.clearClipboard(); }
void frmLifepathNo::txtDisplay_Change() { emptyClipboard(); }
void frmLifepathNo::txtDisplay_Click() { emptyClipboard(); }
void frmLifepathNo::txtDisplay_MouseDown() { emptyClipboard(); }
void frmLifepathNo::txtDisplay_MouseMove() { emptyClipboard(); }
void frmLifepathNo::txtDisplay_MouseUp() { emptyClipboard(); }

void frmLifepathNo::Label61_Click() { modHelp::OpenHomePage(m_services); }
void frmLifepathNo::lblCobrand_Click() { modHelp::OpenCoBrandPage(m_services); }
void frmLifepathNo::lblFullBrand_Click() { modHelp::OpenFullBrandPage(m_services); }
