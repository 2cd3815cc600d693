#include "ResultWindow.h"

#include "Accessibility.h"
#include "Clipboard.h"
#include "Descriptions.h"
#include "FixedWindow.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Messages.h"
#include "Printing.h"
#include "PromotionLabels.h"
#include "Twips.h"

#include <QCloseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QTextOption>

namespace {

// Plain text lays its lines out from the left whatever their direction,
// unlike a label: a right-to-left reader's lines start at the right edge.
void lineUpOnTheReadersSide(QPlainTextEdit *view)
{
    if (!view->isRightToLeft())
        return;
    QTextOption option = view->document()->defaultTextOption();
    option.setTextDirection(Qt::RightToLeft);
    option.setAlignment(QStyle::visualAlignment(Qt::RightToLeft, Qt::AlignLeft));
    view->document()->setDefaultTextOption(option);
}

} // namespace

ResultWindow::ResultWindow(Browser &browser, Messages &messages, Clipboard &clipboard, Printing &printing, int number,
                           const QString &name, QDate birthDate, QWidget *parent)
    : QWidget(parent)
    , m_messages(messages)
    , m_clipboard(clipboard)
    , m_printing(printing)
{
    Accessibility::adopt(this);
    setObjectName(QStringLiteral("frmLifepathNo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("DudaZizi Zadura"));
    setFont(Look::verdana(Look::PointSize::body));
    Look::paintReadingWindow(this);
    setFixedSize(Twips::toPixels(6375), Twips::toPixels(5100));
    FixedWindow::offerNoMaximising(this);

    const auto forum = PromotionLabels::addForumFrame(this, browser, 60);

    m_readingView = new QPlainTextEdit(this);
    m_readingView->setObjectName(QStringLiteral("txtDisplay"));
    m_readingView->setReadOnly(true);
    m_readingView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_readingView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_readingView->setTabChangesFocus(true);
    Twips::place(m_readingView, 60, 690, 6300, 2955);
    lineUpOnTheReadersSide(m_readingView);
    m_readingView->viewport()->setMouseTracking(true);
    m_readingView->viewport()->installEventFilter(this);
    connect(m_readingView, &QPlainTextEdit::textChanged, this, &ResultWindow::emptyClipboard);

    auto *printButton = new QPushButton(tr("&Print"), this);
    printButton->setObjectName(QStringLiteral("cmdprint"));
    printButton->setAutoDefault(false);
    Twips::place(printButton, 4080, 3780, 1095, 375);
    connect(printButton, &QPushButton::clicked, this, &ResultWindow::print);

    m_backButton = new QPushButton(tr("&Back"), this);
    m_backButton->setObjectName(QStringLiteral("cmdback"));
    m_backButton->setAutoDefault(true); // Enter presses it when focused
    Twips::place(m_backButton, 5250, 3780, 1095, 375);
    connect(m_backButton, &QPushButton::clicked, this, &ResultWindow::backRequested);

    const auto offer = PromotionLabels::addOfferFrame(this, browser, 60, 4200, 165);

    setTabOrder(m_backButton, m_readingView);
    setTabOrder(m_readingView, printButton);
    setTabOrder(printButton, forum.link);
    setTabOrder(forum.link, offer.fullBrandLink);
    m_readingView->setAccessibleName(tr("Your reading"));
    // Screen readers speak a window's description when it opens: the number
    // is heard at once, not only the focused Back.
    const QString heading = LifePath::headingLine(number);
    setAccessibleDescription(heading);
    m_readingView->setAccessibleDescription(heading);

    // Appended piece by piece, as the reading was always put together.
    for (const QString &piece : LifePath::resultPieces(number))
        m_readingView->insertPlainText(piece);
    QTextCursor caret = m_readingView->textCursor();
    caret.setPosition(0);
    m_readingView->setTextCursor(caret);
    m_backButton->setFocus();
    Look::fitCjkTexts(this);
    Accessibility::tellFocusFirst(this);

    m_printed = PrintedReading::values(number, name, birthDate);
}

void ResultWindow::closeEvent(QCloseEvent *event)
{
    Q_EMIT closing();
    event->accept();
}

bool ResultWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_readingView->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
            emptyClipboard();
            break;
        case QEvent::MouseButtonRelease:
            emptyClipboard();
            // The box hands its selection to the window system once it has
            // the release, after this filter: empty that too, right after.
            QMetaObject::invokeMethod(this, &ResultWindow::emptyClipboard, Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Whatever the user does over the reading empties the clipboard and the
// selection, so the reading does not leave the program by copy and paste.
void ResultWindow::emptyClipboard()
{
    m_clipboard.clearClipboard();
}

// Printing leaves the window as it is, whatever the outcome.
void ResultWindow::print()
{
    const auto document = PrintedReading::document(m_printed);
    if (m_printing.print(this, *document) == PrintOutcome::Failed)
        m_messages.showMessage(this, tr("The reading could not be printed."), MessageIcon::Information,
                               MessageButtons::Ok);
}
