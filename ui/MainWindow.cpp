#include "MainWindow.h"

#include "AboutDialog.h"
#include "AppInfo.h"
#include "FlatComboBox.h"
#include "FrameBox.h"
#include "LifePath.h"
#include "LinkLabel.h"
#include "Look.h"
#include "PromotionLabels.h"
#include "Referral.h"
#include "Services.h"
#include "Twips.h"
#include "Validation.h"
#include "WebPages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

QChar capitalised(QChar key)
{
    return key >= QLatin1Char('a') && key <= QLatin1Char('z') ? QChar(key.unicode() - 32) : key;
}

QLabel *addNameLabel(QWidget *frame, const char *name, const QString &caption, int left, int width)
{
    auto *label = new QLabel(caption, frame);
    label->setObjectName(QLatin1String(name));
    label->setFont(Look::msSansSerif(Look::PointSize::body));
    Twips::place(label, left, 240, width, 195);
    return label;
}

QLineEdit *addNameBox(QWidget *frame, const char *name, int left, int width)
{
    auto *box = new QLineEdit(frame);
    box->setObjectName(QLatin1String(name));
    box->setFont(Look::verdana(Look::PointSize::body));
    Twips::place(box, left, 450, width, 345);
    return box;
}

QComboBox *addList(QWidget *frame, const char *name, int left, int width)
{
    auto *list = new FlatComboBox(frame);
    list->setObjectName(QLatin1String(name));
    list->setFont(Look::verdana(Look::PointSize::body));
    list->setEditable(false);
    // A closed list draws its text in the button-text colour.
    Look::setTextColour(list, Qt::white, QPalette::ButtonText);
    Twips::place(list, left, 210, width, 315);
    return list;
}

FrameBox *addFrame(QWidget *parent, const char *name, const QString &caption)
{
    auto *frame = new FrameBox(caption, parent);
    frame->setObjectName(QLatin1String(name));
    // The caption is bold. A font propagates to the children, so each
    // control inside sets its own.
    if (!caption.isEmpty())
        frame->setFont(Look::verdana(Look::PointSize::body, Look::FontStyle::Bold));
    return frame;
}

} // namespace

MainWindow::MainWindow(Services &services, QWidget *parent)
    : QMainWindow(parent)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::windowCaption());
    buildControls();
    buildMenus();
    fillDateLists();
    // Fixed in size like the other windows, menu bar included: no resizing
    // and no maximising.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void MainWindow::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    Look::paintReadingWindow(client);
    // The controls' font; the menu bar, outside the client area, keeps the
    // desktop's.
    client->setFont(Look::verdana(Look::PointSize::body));
    client->setFixedSize(Twips::toPixels(6405), Twips::toPixels(3465));
    setCentralWidget(client);

    m_forumLink = PromotionLabels::addForumFrame(client, m_services, 80).link;
    FrameBox *nameFrame = buildNameFrame(client);
    buildBirthFrame(nameFrame);
    const auto offer = PromotionLabels::addOfferFrame(client, m_services, 80, 2520, 160);
    m_coBrandLink = offer.coBrandLink;
    m_fullBrandLink = offer.fullBrandLink;
    buildHiddenExitButton(client);

    Look::setTabChain({m_firstNameEdit, m_middleNameEdit, m_lastNameEdit, m_monthCombo, m_dayCombo, m_yearCombo,
                       m_nextButton, m_forumLink, m_coBrandLink, m_fullBrandLink});
    m_firstNameEdit->setFocus();
    nameControls();
}

FrameBox *MainWindow::buildNameFrame(QWidget *client)
{
    FrameBox *frame = addFrame(client, "fraName", tr("Please Fill In The Below Details:"));
    Twips::place(frame, 80, 720, 6255, 1605);
    // The fallback font needs a few more pixels than the design gave "First
    // Name" and "Last Name"; the labels are transparent, so they are simply
    // as wide as "Middle Name".
    addNameLabel(frame, "Label1", tr("First Name"), 120, 1095);
    addNameLabel(frame, "Label4", tr("Middle Name"), 2160, 1095);
    addNameLabel(frame, "Label5", tr("Last Name"), 4200, 1095);
    m_firstNameEdit = addNameBox(frame, "txtFirstName", 90, 1905);
    m_middleNameEdit = addNameBox(frame, "txtMiddleName", 2115, 1965);
    m_lastNameEdit = addNameBox(frame, "txtLastName", 4200, 1935);
    for (QLineEdit *box : {m_firstNameEdit, m_middleNameEdit, m_lastNameEdit})
        box->installEventFilter(this);
    return frame;
}

void MainWindow::buildBirthFrame(QWidget *nameFrame)
{
    FrameBox *frame = addFrame(nameFrame, "fraBirthDay", tr("Date Of Birth"));
    Twips::place(frame, 120, 840, 6045, 645);
    m_monthCombo = addList(frame, "cboMonth", 120, 1455);
    m_dayCombo = addList(frame, "cboDate", 1760, 855);
    m_yearCombo = addList(frame, "cboYear", 2800, 975);
    m_nextButton = new QPushButton(tr("&Next"), frame);
    m_nextButton->setObjectName(QStringLiteral("cmdNext"));
    m_nextButton->setFont(Look::verdana(Look::PointSize::body));
    m_nextButton->setAutoDefault(true); // Enter presses it when focused
    Twips::place(m_nextButton, 3960, 210, 1965, 315);
    connect(m_nextButton, &QPushButton::clicked, this, &MainWindow::next);
}

void MainWindow::buildHiddenExitButton(QWidget *client)
{
    // Below the client area and disabled: never seen, never pressed; File,
    // Exit does what it would.
    auto *exitButton = new QPushButton(tr("E&xit"), client);
    exitButton->setObjectName(QStringLiteral("cmdExit"));
    exitButton->setEnabled(false);
    Twips::place(exitButton, 3840, 3600, 2085, 315);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::nameControls()
{
    m_firstNameEdit->setAccessibleName(tr("First Name"));
    m_middleNameEdit->setAccessibleName(tr("Middle Name"));
    m_lastNameEdit->setAccessibleName(tr("Last Name"));
    // Some platforms speak a list by its current entry; the description
    // still says what the list is for.
    const std::pair<QComboBox *, QString> lists[] = {
        {m_monthCombo, tr("Month of birth")}, {m_dayCombo, tr("Day of birth")}, {m_yearCombo, tr("Year of birth")}};
    for (const auto &[list, purpose] : lists) {
        list->setAccessibleName(purpose);
        list->setAccessibleDescription(purpose);
    }
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto addPageEntry = [this](QMenu *menu, const char *name, const QString &caption, WebPages::Page page) {
        QAction *action = menu->addAction(caption, this, [this, page] { WebPages::open(m_services, page); });
        action->setObjectName(QLatin1String(name));
        return action;
    };

    QMenu *fileMenu = bar->addMenu(tr("&File"));
    fileMenu->setObjectName(QStringLiteral("nuFile"));
    fileMenu->addAction(tr("&Next"), this, &MainWindow::next)->setObjectName(QStringLiteral("mnuNext"));
    fileMenu->addAction(tr("E&xit"), this, &QWidget::close)->setObjectName(QStringLiteral("mnuExit"));

    QMenu *helpMenu = bar->addMenu(tr("&Help"));
    helpMenu->setObjectName(QStringLiteral("mnuHelp"));
    addPageEntry(helpMenu, "mnuOnline", tr("&Online Help"), WebPages::Page::OnlineHelp);
    addPageEntry(helpMenu, "mnuVisit", tr("&Visit Us Online"), WebPages::Page::Home);
    helpMenu->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    addPageEntry(helpMenu, "mnuUpdate", tr("&Check for Software Update"), WebPages::Page::Download);
    helpMenu->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));
    helpMenu->addAction(tr("&About Software"), this, &MainWindow::about)->setObjectName(QStringLiteral("mnuAbout"));

    QAction *donate = bar->addAction(tr("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, this, [this] { WebPages::open(m_services, WebPages::Page::Donate); });

    // Switched off by design; shown greyed so the bar looks as designed.
    QAction *makeMoney = bar->addAction(tr("Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mkmoney"));
    makeMoney->setEnabled(false);
    connect(makeMoney, &QAction::triggered, this, [this] { WebPages::open(m_services, WebPages::Page::FullBrand); });
}

void MainWindow::fillDateLists()
{
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    m_dayCombo->addItems(days);
    m_monthCombo->addItems({tr("January"), tr("February"), tr("March"), tr("April"), tr("May"), tr("June"), tr("July"),
                            tr("August"), tr("September"), tr("October"), tr("November"), tr("December")});
    QStringList years;
    for (int year = firstYear; year <= lastYear; ++year)
        years.append(QString::number(year));
    m_yearCombo->addItems(years);
    m_dayCombo->setCurrentIndex(0);
    m_monthCombo->setCurrentIndex(0);
    m_yearCombo->setCurrentIndex(0);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    // Typed characters only: shortcuts with Ctrl, Alt or Meta pass untouched.
    const auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (keyEvent->text().size() != 1 || (keyEvent->modifiers() & commandModifiers))
        return QMainWindow::eventFilter(watched, event);
    // The name boxes only watch their own keys, and every one capitalises.
    const QChar typed = keyEvent->text().front();
    const QChar taken = capitalised(typed);
    if (taken == typed)
        return QMainWindow::eventFilter(watched, event);
    // Hand the box the changed character in place of the typed one.
    QKeyEvent changed(QEvent::KeyPress, keyEvent->key(), keyEvent->modifiers(), QString(taken),
                      keyEvent->isAutoRepeat(), keyEvent->count());
    QCoreApplication::sendEvent(watched, &changed);
    return true;
}

bool MainWindow::validateInput(const LifePath::BirthInput &input)
{
    const LifePath::ValidationResult result = LifePath::validateInput(input);
    if (result.accepted)
        return true;
    m_services.showMessage(this, result.message, MessageIcon::Information, MessageButtons::Ok);
    switch (result.focus) {
    case LifePath::InputField::FirstName:
        m_firstNameEdit->setFocus();
        break;
    case LifePath::InputField::LastName:
        m_lastNameEdit->setFocus();
        break;
    case LifePath::InputField::Day:
        m_dayCombo->setFocus();
        break;
    case LifePath::InputField::Month:
        m_monthCombo->setFocus();
        break;
    case LifePath::InputField::Year:
        m_yearCombo->setFocus();
        break;
    case LifePath::InputField::None:
        break;
    }
    return false;
}

void MainWindow::next()
{
    LifePath::BirthInput input;
    input.firstName = m_firstNameEdit->text();
    input.lastName = m_lastNameEdit->text();
    // What the lists mean, by position: their texts are in the reader's
    // language. Nothing chosen counts as 0.
    input.day = m_dayCombo->currentIndex() + 1;
    input.month = m_monthCombo->currentIndex() + 1;
    input.year = m_yearCombo->currentIndex() < 0 ? 0 : firstYear + m_yearCombo->currentIndex();
    if (!validateInput(input))
        return;
    const auto reading = LifePath::calculateLifePath(input.day, input.month, input.year);
    if (!reading)
        return; // the lists offer no such date; stay where we are
    Q_EMIT readingRequested(reading->number, typedName(), QDate(input.year, input.month, input.day));
}

QString MainWindow::typedName() const
{
    QStringList parts;
    for (const QLineEdit *edit : {m_firstNameEdit, m_middleNameEdit, m_lastNameEdit}) {
        const QString part = Referral::trimBlanks(edit->text());
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

void MainWindow::about()
{
    AboutDialog dialog(m_services, this);
    Look::centreOnScreen(&dialog);
    dialog.exec();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // Whoever listens shows the farewell window before this one goes, so
    // there is never a moment without a window.
    Q_EMIT closing();
    event->accept();
}

void MainWindow::setCoBrandOfferOnTop(bool coBrand)
{
    LinkLabel *top = coBrand ? m_coBrandLink : m_fullBrandLink;
    LinkLabel *covered = coBrand ? m_fullBrandLink : m_coBrandLink;
    top->raise();
    top->show();
    covered->hide();
}
