/*
 * Collects a name and a date of birth, checks them and opens the reading for that date. The
 * constructor builds the controls inside a fixed-size client area, placed in design units through
 * Twips, and then the menu bar. Form_Load must run afterwards to fill the three date lists, which
 * start empty. Keys typed into the three name boxes pass through eventFilter, which swaps
 * lower-case ASCII letters for capitals. Next, from the button or the menu, runs ValidateInput,
 * asks lifepath for the number, shows it in the result window that Program hands back, and hides
 * this window; closing goes through Form_Unload to the farewell window.
 */
#include "frmMain.h"

#include "AppInfo.h"
#include "FrameBox.h"
#include "Descriptions.h"
#include "LifePath.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Program.h"
#include "PromotionLabels.h"
#include "Services.h"
#include "Twips.h"
#include "Validation.h"
#include "frmAbout.h"
#include "frmLifepathNo.h"
#include "modHelp.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

namespace {

// The year list holds every year from firstYear to lastYear inclusive: 1900 to 2050 gives 151
// entries, with index 0 being 1900.
constexpr int firstYear = 1900;
constexpr int lastYear = 2050;

// Capitalises ASCII letters only, by subtracting 32 from the code: 'q' (113) becomes 'Q' (81).
// Every other character comes back unchanged, including capitals, digits and accented letters such
// as 'é'. Because a capital comes back unchanged, the re-sent event in eventFilter passes through
// on its second pass.
QChar capitalised(QChar key)
{
    return key >= QLatin1Char('a') && key <= QLatin1Char('z') ? QChar(key.unicode() - 32) : key;
}

// The three caption labels share row 240 of the name frame; only their left edge and width differ.
QLabel *addNameLabel(QWidget *frame, const char *name, const QString &caption, int left, int width)
{
    auto *label = new QLabel(caption, frame);
    label->setObjectName(QLatin1String(name));
    label->setFont(Look::msSansSerif(8.25));
    Twips::place(label, left, 240, width, 195);
    return label;
}

// The three name boxes share row 450 and height 345, just below their labels; the caller sets
// their font and installs their event filter.
QLineEdit *addNameBox(QWidget *frame, const char *name, int left, int width)
{
    auto *box = new QLineEdit(frame);
    box->setObjectName(QLatin1String(name));
    Twips::place(box, left, 450, width, 345);
    return box;
}

// Makes a fixed-choice list on row 210 of the date frame. Because the list is not editable, its
// entry is always one of the filled items, so currentIndex is that item's position.
QComboBox *addList(QWidget *frame, const char *name, int left, int width)
{
    auto *list = new QComboBox(frame);
    list->setObjectName(QLatin1String(name));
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
    if (!caption.isEmpty()) {
        // Only the caption is bold; the controls inside keep the window font.
        frame->setFont(Look::verdana(8.25, true));
    }
    return frame;
}

} // namespace

frmMain::frmMain(Program &program, Services &services, QWidget *parent)
    : QMainWindow(parent)
    , m_program(program)
    , m_services(services)
{
    setObjectName(QStringLiteral("frmMain"));
    // Close frees the window once closeEvent has accepted, so nothing may use this object after
    // cmdExit_Click or the close box.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::windowCaption());
    buildControls();
    buildMenus();
}

void frmMain::buildControls()
{
    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    Look::paintReadingWindow(client);
    // The controls' font; the menu bar keeps the desktop's.
    client->setFont(Look::verdana(8.25));
    // The client area is fixed at 6405 by 3465 design units, so the window cannot be resized and
    // the placed controls keep their layout.
    client->setFixedSize(Twips::toPixels(6405), Twips::toPixels(3465));
    setCentralWidget(client);

    // The forum frame sits at left 80; only its Label61 link is kept, for the tab order and its
    // click handler.
    const auto forum = PromotionLabels::addForumFrame(client, 80);
    m_Label61 = forum.Label61;

    FrameBox *fraName = addFrame(client, "fraName", tr("Please Fill In The Below Details:"));
    Twips::place(fraName, 80, 720, 6255, 1605);
    // The fallback font needs a few more pixels than the design gave "First
    // Name" and "Last Name"; the labels are transparent, so they are simply
    // as wide as "Middle Name".
    addNameLabel(fraName, "Label1", tr("First Name"), 120, 1095);
    addNameLabel(fraName, "Label4", tr("Middle Name"), 2160, 1095);
    addNameLabel(fraName, "Label5", tr("Last Name"), 4200, 1095);
    m_txtFirstName = addNameBox(fraName, "txtFirstName", 90, 1905);
    m_txtMiddleName = addNameBox(fraName, "txtMiddleName", 2115, 1965);
    m_txtLastName = addNameBox(fraName, "txtLastName", 4200, 1935);
    // The filter sits on the boxes themselves, so eventFilter sees each key before the box does
    // and can replace it.
    for (QLineEdit *box : {m_txtFirstName, m_txtMiddleName, m_txtLastName}) {
        box->setFont(Look::verdana(8.25));
        box->installEventFilter(this);
    }

    // The date frame is a child of the name frame, so its coordinates count from the name frame's
    // corner, not the client's.
    FrameBox *fraBirthDay = addFrame(fraName, "fraBirthDay", tr("Date Of Birth"));
    Twips::place(fraBirthDay, 120, 840, 6045, 645);
    m_cboMonth = addList(fraBirthDay, "cboMonth", 120, 1455);
    m_cboDate = addList(fraBirthDay, "cboDate", 1760, 855);
    m_cboYear = addList(fraBirthDay, "cboYear", 2800, 975);
    m_cmdNext = new QPushButton(tr("&Next"), fraBirthDay);
    m_cmdNext->setObjectName(QStringLiteral("cmdNext"));
    m_cmdNext->setAutoDefault(true);  // Enter presses it when focused
    Twips::place(m_cmdNext, 3960, 210, 1965, 315);
    for (QWidget *control : {static_cast<QWidget *>(m_cboMonth), static_cast<QWidget *>(m_cboDate),
                             static_cast<QWidget *>(m_cboYear), static_cast<QWidget *>(m_cmdNext)})
        control->setFont(Look::verdana(8.25));
    connect(m_cmdNext, &QPushButton::clicked, this, &frmMain::cmdNext_Click);

    // Both offer labels are kept so that bringOfferToFront can show one and hide the other.
    const auto offer = PromotionLabels::addOfferFrame(client, 80, 2520, 160);
    m_lblCobrand = offer.lblCobrand;
    m_lblFullBrand = offer.lblFullBrand;

    // Below the client area and disabled: never seen, never pressed; File,
    // Exit reaches its handler.
    m_cmdExit = new QPushButton(tr("E&xit"), client);
    m_cmdExit->setObjectName(QStringLiteral("cmdExit"));
    m_cmdExit->setEnabled(false);
    Twips::place(m_cmdExit, 3840, 3600, 2085, 315);
    connect(m_cmdExit, &QPushButton::clicked, this, &frmMain::cmdExit_Click);

    connect(m_Label61, &LinkLabel::clicked, this, &frmMain::Label61_Click);
    connect(m_lblCobrand, &LinkLabel::clicked, this, &frmMain::lblCobrand_Click);
    connect(m_lblFullBrand, &LinkLabel::clicked, this, &frmMain::lblFullBrand_Click);

    // The keyboard order runs through the name boxes, then the date lists, then Next, then the
    // three links.
    setTabOrder(m_txtFirstName, m_txtMiddleName);
    setTabOrder(m_txtMiddleName, m_txtLastName);
    setTabOrder(m_txtLastName, m_cboMonth);
    setTabOrder(m_cboMonth, m_cboDate);
    setTabOrder(m_cboDate, m_cboYear);
    setTabOrder(m_cboYear, m_cmdNext);
    setTabOrder(m_cmdNext, m_Label61);
    setTabOrder(m_Label61, m_lblCobrand);
    setTabOrder(m_lblCobrand, m_lblFullBrand);
    m_txtFirstName->setFocus();

    m_txtFirstName->setAccessibleName(tr("First Name"));
    m_txtMiddleName->setAccessibleName(tr("Middle Name"));
    m_txtLastName->setAccessibleName(tr("Last Name"));
    // Some platforms speak a list by its current entry; the description
    // still says what the list is for.
    const std::pair<QComboBox *, QString> lists[] = {{m_cboMonth, tr("Month of birth")},
                                                     {m_cboDate, tr("Day of birth")},
                                                     {m_cboYear, tr("Year of birth")}};
    for (const auto &[list, purpose] : lists) {
        list->setAccessibleName(purpose);
        list->setAccessibleDescription(purpose);
    }
}

void frmMain::buildMenus()
{
    // menuBar() creates the bar on its first call and attaches it to this window.
    QMenuBar *bar = menuBar();

    QMenu *nuFile = bar->addMenu(tr("&File"));
    nuFile->setObjectName(QStringLiteral("nuFile"));
    QAction *mnuNext = nuFile->addAction(tr("&Next"));
    mnuNext->setObjectName(QStringLiteral("mnuNext"));
    connect(mnuNext, &QAction::triggered, this, &frmMain::mnuNext_Click);
    QAction *mnuExit = nuFile->addAction(tr("E&xit"));
    mnuExit->setObjectName(QStringLiteral("mnuExit"));
    connect(mnuExit, &QAction::triggered, this, &frmMain::mnuExit_Click);

    QMenu *mnuHelp = bar->addMenu(tr("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    // Adds one Help entry, gives it an object name and connects it to the given member handler;
    // the order of the calls below sets the order in the menu.
    const auto addEntry = [this, mnuHelp](const char *name, const QString &caption, void (frmMain::*handler)()) {
        QAction *action = mnuHelp->addAction(caption);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, handler);
    };
    addEntry("mnuOnline", tr("&Online Help"), &frmMain::mnuOnline_Click);
    addEntry("mnuVisit", tr("&Visit Us Online"), &frmMain::mnuVisit_Click);
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuFileSep1"));
    addEntry("mnuUpdate", tr("&Check for Software Update"), &frmMain::mnuUpdate_Click);
    mnuHelp->addSeparator()->setObjectName(QStringLiteral("mnuFileSep2"));
    addEntry("mnuAbout", tr("&About Software"), &frmMain::mnuAbout_Click);

    // Donate is an action placed straight on the bar with no menu under it, so a click runs its
    // handler at once.
    QAction *mnuDonate = bar->addAction(tr("&Donate"));
    mnuDonate->setObjectName(QStringLiteral("mnuDonate"));
    connect(mnuDonate, &QAction::triggered, this, &frmMain::mnuDonate_Click);

    // Switched off by design; shown greyed so the bar looks as designed.
    QAction *mkmoney = bar->addAction(tr("Make Money &Online"));
    mkmoney->setObjectName(QStringLiteral("mkmoney"));
    mkmoney->setEnabled(false);
    connect(mkmoney, &QAction::triggered, this, &frmMain::mkmoney_Click);
}

void frmMain::Form_Load()
{
    m_program.RunUpdateReminder();
    // The day list always offers 1 to 31, whatever the month; a day the month lacks is left to the
    // checks in cmdNext_Click.
    QStringList days;
    for (int day = 1; day <= 31; ++day)
        days.append(QString::number(day));
    m_cboDate->addItems(days);
    m_cboMonth->addItems({tr("January"), tr("February"), tr("March"), tr("April"), tr("May"),
                          tr("June"), tr("July"), tr("August"), tr("September"), tr("October"),
                          tr("November"), tr("December")});
    QStringList years;
    for (int year = firstYear; year <= lastYear; ++year)
        years.append(QString::number(year));
    m_cboYear->addItems(years);
    // Index 0 in each list preselects 1 January 1900, so ValidateInput always finds an entry
    // chosen.
    m_cboDate->setCurrentIndex(0);
    m_cboMonth->setCurrentIndex(0);
    m_cboYear->setCurrentIndex(0);
}

// The three boxes share one rule; eventFilter tells them apart by the watched box, not by these
// functions.
QChar frmMain::txtFirstName_KeyPress(QChar key) { return capitalised(key); }
QChar frmMain::txtMiddleName_KeyPress(QChar key) { return capitalised(key); }
QChar frmMain::txtLastName_KeyPress(QChar key) { return capitalised(key); }

bool frmMain::eventFilter(QObject *watched, QEvent *event)
{
    // Only key presses are examined; every other event, focus and mouse events included, goes on
    // to the base class.
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    auto *keyEvent = static_cast<QKeyEvent *>(event);
    // Typed characters only: shortcuts with Ctrl, Alt or Meta pass untouched.
    const auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    // Keys that carry no text (such as arrows), keys with more than one character, and command
    // shortcuts are left alone, so a shortcut like Ctrl+A still reaches the box unchanged.
    if (keyEvent->text().size() != 1 || (keyEvent->modifiers() & commandModifiers))
        return false;
    const QChar typed = keyEvent->text().front();
    QChar taken = typed;
    if (watched == m_txtFirstName)
        taken = txtFirstName_KeyPress(typed);
    else if (watched == m_txtMiddleName)
        taken = txtMiddleName_KeyPress(typed);
    else if (watched == m_txtLastName)
        taken = txtLastName_KeyPress(typed);
    // Nothing to change: returning false lets the box handle the original event.
    if (taken == typed)
        return false;
    // Hand the box the changed character in place of the typed one.
    QKeyEvent changed(QEvent::KeyPress, keyEvent->key(), keyEvent->modifiers(), QString(taken),
                      keyEvent->isAutoRepeat(), keyEvent->count());
    QCoreApplication::sendEvent(watched, &changed);
    return true;
}

bool frmMain::ValidateInput()
{
    // The middle name is not part of the checked input; only the first and last names and the
    // three lists are.
    lifepath::BirthInput input;
    input.firstName = m_txtFirstName->text();
    input.lastName = m_txtLastName->text();
    input.dayIndex = m_cboDate->currentIndex();
    input.dayText = m_cboDate->currentText();
    input.monthIndex = m_cboMonth->currentIndex();
    input.monthText = m_cboMonth->currentText();
    input.yearText = m_cboYear->currentText();

    const lifepath::ValidationResult result = lifepath::validateInput(input);
    if (result.accepted)
        return true;
    // The message is shown first, and then the focus moves to the field the check named, so the
    // user lands on the value to correct.
    m_services.showMessage(this, result.message, MessageIcon::Information, MessageButtons::Ok);
    switch (result.focus) {
    case lifepath::InputField::FirstName: m_txtFirstName->setFocus(); break;
    case lifepath::InputField::LastName: m_txtLastName->setFocus(); break;
    case lifepath::InputField::Day: m_cboDate->setFocus(); break;
    case lifepath::InputField::Month: m_cboMonth->setFocus(); break;
    case lifepath::InputField::Year: m_cboYear->setFocus(); break;
    case lifepath::InputField::None: break;
    }
    return false;
}

void frmMain::cmdNext_Click()
{
    if (!ValidateInput())
        return;
    // The number is worked out from the texts of the lists, not from their indexes.
    const auto reading = lifepath::calculateLifePath(m_cboDate->currentText(),
                                                     m_cboMonth->currentText(),
                                                     m_cboYear->currentText());
    if (!reading)
        return;  // the lists offer no such date; stay where we are
    // The reading shows before this window hides, so there is always a window.
    frmLifepathNo *result = m_program.loadResultWindow();
    // showReading fills the result window and shows it with the focus on Back.
    result->showReading(reading->number);
    hide();
}

// The menu entries reuse the button handlers, so File, Next goes through the same checks as the
// Next button.
void frmMain::mnuNext_Click() { cmdNext_Click(); }
void frmMain::mnuExit_Click() { cmdExit_Click(); }

void frmMain::cmdExit_Click()
{
    // showFarewell comes first; close() then leads through closeEvent to Form_Unload, which tells
    // Program that this window is going.
    m_program.showFarewell();
    close();
}

void frmMain::closeEvent(QCloseEvent *event)
{
    // Every close passes here, whether from the close box or from File, Exit. Accepting lets the
    // window close and, with WA_DeleteOnClose, be deleted.
    Form_Unload();
    event->accept();
}

void frmMain::Form_Unload()
{
    // The farewell window is visible before this one goes, so there is never
    // a moment without a window.
    m_program.windowUnloading(this);
    m_program.showFarewell();
}

void frmMain::mnuOnline_Click() { modHelp::OpenOnlineHelp(m_services); }
void frmMain::mnuVisit_Click() { modHelp::OpenHomePage(m_services); }
void frmMain::mnuUpdate_Click() { modHelp::OpenDownloadPage(m_services); }
void frmMain::mnuAbout_Click() { frmAbout::showModal(m_services); }
void frmMain::mnuDonate_Click() { modHelp::OpenDonatePage(m_services); }
void frmMain::mkmoney_Click() { modHelp::OpenFullBrandPage(m_services); }
// Label61 opens the same home page as Help, Visit Us Online; the two offer labels each open their
// own page.
void frmMain::Label61_Click() { modHelp::OpenHomePage(m_services); }
void frmMain::lblCobrand_Click() { modHelp::OpenCoBrandPage(m_services); }
void frmMain::lblFullBrand_Click() { modHelp::OpenFullBrandPage(m_services); }

// Shows one offer label and hides the other, so only one offer is visible and clickable at a time;
// raise keeps the shown label above anything else in its frame.
void frmMain::bringOfferToFront(bool coBrand)
{
    LinkLabel *top = coBrand ? m_lblCobrand : m_lblFullBrand;
    LinkLabel *covered = coBrand ? m_lblFullBrand : m_lblCobrand;
    top->raise();
    top->show();
    covered->hide();
}
