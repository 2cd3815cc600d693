#include "MainWindow.h"

#include "AboutDialog.h"
#include "Accessibility.h"
#include "AppInfo.h"
#include "FixedWindow.h"
#include "FlatComboBox.h"
#include "FrameBox.h"
#include "LifePath.h"
#include "LinkLabel.h"
#include "Look.h"
#include "Messages.h"
#include "PromotionLabels.h"
#include "Referral.h"
#include "ScreenFit.h"
#include "Twips.h"
#include "Validation.h"
#include "WebPages.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr int monthsInAYear = 12;

// Every letter that has a capital becomes it, one character at a time:
// whole-text upper-casing would make "ß" "SS", two letters for one typed.
QString capitalised(const QString &typed)
{
    QString capitals;
    capitals.reserve(typed.size());
    const QList<uint> characters = typed.toUcs4();
    for (const char32_t character : characters)
        capitals.append(QChar::fromUcs4(QChar::toUpper(character)));
    return capitals;
}

// Each answers whether it handed the box capitals in place of the event.
bool capitaliseKey(QObject *box, QKeyEvent *event)
{
    // Typed characters only: shortcuts with Ctrl, Alt or Meta, pasting
    // among them, pass untouched. AltGr, which Windows reports as Ctrl+Alt,
    // types characters ("ą" on a Polish keyboard).
    const Qt::KeyboardModifiers commands = event->modifiers()
        & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool altGr = commands == (Qt::ControlModifier | Qt::AltModifier);
    if (event->text().isEmpty() || (commands && !altGr))
        return false;
    const QString taken = capitalised(event->text());
    if (taken == event->text())
        return false;
    // Hand the box the changed text in place of the typed one.
    QKeyEvent changed(QEvent::KeyPress, event->key(), event->modifiers(), taken, event->isAutoRepeat(), event->count());
    QCoreApplication::sendEvent(box, &changed);
    return true;
}

bool capitaliseCommit(QObject *box, QInputMethodEvent *event)
{
    // Input methods, and dead keys where the platform composes them, hand
    // over what was typed as a commit, not as key presses. What is still
    // being composed is theirs to show.
    const QString taken = capitalised(event->commitString());
    if (taken == event->commitString())
        return false;
    QInputMethodEvent changed(event->preeditString(), event->attributes());
    changed.setCommitString(taken, event->replacementStart(), event->replacementLength());
    QCoreApplication::sendEvent(box, &changed);
    return true;
}

// The program's own language, and the locale of a process told nothing.
bool writesInEnglish(const QLocale &locale)
{
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

enum class DateField { Day, Month, Year };

// One field of a date format, a run of one letter ("d", "MMMM", "yyyy"),
// with the literal text written after it up to the next field.
struct FormatField {
    QChar letter;
    qsizetype length = 0;
    QString followedBy;
};

QList<FormatField> formatFields(const QString &format)
{
    const QString fieldLetters = QStringLiteral("dMy");
    QList<FormatField> fields;
    bool quoted = false; // text between quotes is literal, not a field
    qsizetype at = 0;
    while (at < format.size()) {
        const QChar character = format.at(at);
        if (character == QLatin1Char('\'')) {
            quoted = !quoted;
            ++at;
        } else if (quoted || !fieldLetters.contains(character)) {
            if (!fields.isEmpty())
                fields.last().followedBy.append(character);
            ++at;
        } else {
            const qsizetype start = at;
            while (at < format.size() && format.at(at) == character)
                ++at;
            fields.append({character, at - start, QString()});
        }
    }
    return fields;
}

// "ddd" and "dddd" are the weekday, not the day of the month.
std::optional<DateField> dateFieldOf(const FormatField &field)
{
    if (field.letter == QLatin1Char('M'))
        return DateField::Month;
    if (field.letter == QLatin1Char('y'))
        return DateField::Year;
    if (field.length <= 2)
        return DateField::Day;
    return std::nullopt;
}

// The day, month and year lists in the order the language writes a date,
// as its short date format shows ("dd.MM.yy" day first, "yyyy/M/d" year
// first). English keeps its designed month, day, year, whichever way its
// regions write dates.
std::array<DateField, 3> dateOrder(const QLocale &locale)
{
    constexpr std::array designed{DateField::Month, DateField::Day, DateField::Year};
    if (writesInEnglish(locale))
        return designed;
    QList<DateField> order;
    const QList<FormatField> fields = formatFields(locale.dateFormat(QLocale::ShortFormat));
    for (const FormatField &field : fields) {
        const std::optional<DateField> date = dateFieldOf(field);
        if (date && !order.contains(*date))
            order.append(*date);
    }
    for (const DateField date : designed) { // a format that leaves one out
        if (!order.contains(date))
            order.append(date);
    }
    return {order.at(0), order.at(1), order.at(2)};
}

// The word the language writes after the number, as the long date format
// shows: 年, 月 and 日 in Chinese and Japanese. Empty where the number
// stands alone or is followed by a dot or a space (German's "d."), and for
// a month written by name.
QString unitAfter(const QList<FormatField> &longFormat, DateField date)
{
    for (const FormatField &field : longFormat) {
        if (dateFieldOf(field) != date)
            continue;
        if (date == DateField::Month && field.length > 2)
            return {};
        qsizetype letters = 0;
        while (letters < field.followedBy.size() && field.followedBy.at(letters).isLetter())
            ++letters;
        return field.followedBy.left(letters);
    }
    return {};
}

// A date list's designed name and width in twips; the lists stand in a row
// from the frame's left with the same gap between them, in any order.
struct DateListDesign {
    const char *name;
    int width;
};

constexpr int dateListsLeft = 120;
constexpr int dateListsGap = 185;

DateListDesign designOf(DateField date)
{
    if (date == DateField::Day)
        return {"cboDate", 855};
    if (date == DateField::Month)
        return {"cboMonth", 1455};
    return {"cboYear", 975};
}

// Whether the language's readers write the family name first, forms
// included: Chinese, Japanese, Korean and Cantonese. Hungarian and
// Vietnamese readers keep the order the program has always shown them.
bool writesFamilyNameFirst(const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::Chinese:
    case QLocale::Japanese:
    case QLocale::Korean:
    case QLocale::Cantonese:
        return true;
    default:
        return false;
    }
}

// A name column as designed: its label above its box, in twips.
struct NameColumn {
    int labelLeft;
    int boxLeft;
    int boxWidth;
};

// The fallback font needs a few more pixels than the design gave "First
// Name" and "Last Name"; the labels are transparent, so they are simply as
// wide as "Middle Name".
constexpr int nameLabelWidth = 1095;
constexpr std::array<NameColumn, 3> nameColumns{{{120, 90, 1905}, {2160, 2115, 1965}, {4200, 4200, 1935}}};

QLabel *addNameLabel(QWidget *frame, const char *name, const QString &caption, int left, int width)
{
    auto *label = new QLabel(caption, frame);
    label->setObjectName(QLatin1String(name));
    label->setFont(Look::msSansSerif(Look::PointSize::body));
    Twips::place(label, left, 240, width, 195);
    Look::growToFit(label);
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

MainWindow::MainWindow(Browser &browser, Messages &messages, QWidget *parent)
    : QMainWindow(parent)
    , m_browser(browser)
    , m_messages(messages)
{
    Accessibility::adopt(this);
    setObjectName(QStringLiteral("frmMain"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(AppInfo::windowCaption());
    {
        const Look::FallbacksAfterFirstPaint fallbacksLater(this);
        buildControls();
    }
    buildMenus();
    fillDateLists();
    Accessibility::tellFocusFirst(this);
    // Fixed in size like the other windows, menu bar included: no resizing
    // and no maximising.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    FixedWindow::offerNoMaximising(this);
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

    m_forumLink = PromotionLabels::addForumFrame(client, m_browser, 80).link;
    FrameBox *nameFrame = buildNameFrame(client);
    const auto [firstList, middleList, lastList] = buildBirthFrame(nameFrame);
    const auto offer = PromotionLabels::addOfferFrame(client, m_browser, 80, 2520, 160);
    m_coBrandLink = offer.coBrandLink;
    m_fullBrandLink = offer.fullBrandLink;
    buildHiddenExitButton(client);

    // Tab follows the boxes and lists as they are seen, from the right for a
    // right-to-left reader.
    const auto [firstBox, middleBox, lastBox] = m_nameBoxesSeen;
    Look::setTabChain({firstBox, middleBox, lastBox, firstList, middleList, lastList, m_nextButton, m_forumLink,
                       m_coBrandLink, m_fullBrandLink});
    firstBox->setFocus();
    nameControls();
    Look::fitCjkTexts(client);
}

FrameBox *MainWindow::buildNameFrame(QWidget *client)
{
    FrameBox *frame = addFrame(client, "fraName", tr("Please Fill In The Below Details:"));
    Twips::place(frame, 80, 720, 6255, 1605);
    struct NamePart {
        const char *labelName;
        QString caption;
        const char *boxName;
        QLineEdit **box;
    };
    std::array<NamePart, 3> parts{{{"Label1", tr("First Name"), "txtFirstName", &m_firstNameEdit},
                                   {"Label4", tr("Middle Name"), "txtMiddleName", &m_middleNameEdit},
                                   {"Label5", tr("Last Name"), "txtLastName", &m_lastNameEdit}}};
    if (writesFamilyNameFirst(locale()))
        std::swap(parts.front(), parts.back());
    // Made in the order seen, which is the order assistive tools read them:
    // the labels, then the boxes.
    std::array<QLabel *, 3> labels{};
    for (std::size_t column = 0; column < parts.size(); ++column) {
        labels.at(column) = addNameLabel(frame, parts.at(column).labelName, parts.at(column).caption,
                                         nameColumns.at(column).labelLeft, nameLabelWidth);
    }
    for (std::size_t column = 0; column < parts.size(); ++column) {
        QLineEdit *box = addNameBox(frame, parts.at(column).boxName, nameColumns.at(column).boxLeft,
                                    nameColumns.at(column).boxWidth);
        *parts.at(column).box = box;
        m_nameBoxesSeen.at(column) = box;
        // Screen readers tell each box by the label above it.
        labels.at(column)->setBuddy(box);
        box->installEventFilter(this);
    }
    return frame;
}

std::array<QComboBox *, 3> MainWindow::buildBirthFrame(QWidget *nameFrame)
{
    FrameBox *frame = addFrame(nameFrame, "fraBirthDay", tr("Date Of Birth"));
    Twips::place(frame, 120, 840, 6045, 645);
    // Made in the order seen, which is the order assistive tools read them.
    std::array<QComboBox *, 3> seen{};
    int left = dateListsLeft;
    const std::array<DateField, 3> order = dateOrder(locale());
    for (std::size_t place = 0; place < order.size(); ++place) {
        const DateField date = order.at(place);
        const DateListDesign design = designOf(date);
        QComboBox *list = addList(frame, design.name, left, design.width);
        left += design.width + dateListsGap;
        seen.at(place) = list;
        if (date == DateField::Day)
            m_dayCombo = list;
        else if (date == DateField::Month)
            m_monthCombo = list;
        else
            m_yearCombo = list;
    }
    m_nextButton = new QPushButton(tr("&Next"), frame);
    m_nextButton->setObjectName(QStringLiteral("cmdNext"));
    m_nextButton->setFont(Look::verdana(Look::PointSize::body));
    m_nextButton->setAutoDefault(true); // Enter presses it when focused
    Twips::place(m_nextButton, 3960, 210, 1965, 315);
    connect(m_nextButton, &QPushButton::clicked, this, &MainWindow::next);
    return seen;
}

void MainWindow::buildHiddenExitButton(QWidget *client)
{
    // Below the client area and disabled: never seen, never pressed; File,
    // Exit does what it would.
    auto *exitButton = new QPushButton(tr("E&xit"), client);
    exitButton->setObjectName(QStringLiteral("cmdExit"));
    exitButton->setEnabled(false);
    Accessibility::leaveOut(exitButton);
    Twips::place(exitButton, 3840, 3600, 2085, 315);
    connect(exitButton, &QPushButton::clicked, this, &QWidget::close);
}

void MainWindow::nameControls()
{
    m_firstNameEdit->setAccessibleName(tr("First Name"));
    m_middleNameEdit->setAccessibleName(tr("Middle Name"));
    m_lastNameEdit->setAccessibleName(tr("Last Name"));
    m_monthCombo->setAccessibleName(tr("Month of birth"));
    m_dayCombo->setAccessibleName(tr("Day of birth"));
    m_yearCombo->setAccessibleName(tr("Year of birth"));
}

void MainWindow::buildMenus()
{
    QMenuBar *bar = menuBar();
    const auto addPageEntry = [this](QMenu *menu, const char *name, const QString &caption, WebPages::Page page) {
        QAction *action = menu->addAction(caption, this, [this, page] { WebPages::open(m_browser, page); });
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
    helpMenu->addAction(tr("&Licenses"), this, &MainWindow::licencesRequested)
        ->setObjectName(QStringLiteral("mnuLicenses"));
    helpMenu->addAction(tr("&About Software"), this, &MainWindow::about)->setObjectName(QStringLiteral("mnuAbout"));

    QAction *donate = bar->addAction(tr("&Donate"));
    donate->setObjectName(QStringLiteral("mnuDonate"));
    connect(donate, &QAction::triggered, this, [this] { WebPages::open(m_browser, WebPages::Page::Donate); });

    // Switched off by design; shown greyed so the bar looks as designed.
    QAction *makeMoney = bar->addAction(tr("Make Money &Online"));
    makeMoney->setObjectName(QStringLiteral("mkmoney"));
    makeMoney->setEnabled(false);
    connect(makeMoney, &QAction::triggered, this, [this] { WebPages::open(m_browser, WebPages::Page::FullBrand); });
}

void MainWindow::fillDateLists()
{
    // Digits as the reader's locale writes them (Arabic-Indic ones in most of
    // the Arab world); the lists are read by position, so the date is the same.
    QLocale digits = locale();
    digits.setNumberOptions(QLocale::OmitGroupSeparator);
    // Each number with the word the language writes after it in a date
    // (1900年, 1日), where it writes one.
    const QList<FormatField> longFormat = formatFields(locale().dateFormat(QLocale::LongFormat));
    const auto numbered = [&digits, &longFormat](DateField date, int from, int to) {
        const QString unit = unitAfter(longFormat, date);
        QStringList items;
        for (int number = from; number <= to; ++number)
            items.append(digits.toString(number) + unit);
        return items;
    };
    m_dayCombo->addItems(numbered(DateField::Day, 1, 31));
    if (unitAfter(longFormat, DateField::Month).isEmpty()) {
        // The names as the language writes them on their own, not inside a
        // date (French, Spanish and Portuguese in lower case, Russian in the
        // nominative).
        const QLocale names = writesInEnglish(locale()) ? QLocale(QLocale::English) : locale();
        for (int month = 1; month <= monthsInAYear; ++month)
            m_monthCombo->addItem(names.standaloneMonthName(month));
    } else {
        m_monthCombo->addItems(numbered(DateField::Month, 1, monthsInAYear));
    }
    m_yearCombo->addItems(numbered(DateField::Year, firstYear, lastYear));
    m_dayCombo->setCurrentIndex(0);
    m_monthCombo->setCurrentIndex(0);
    m_yearCombo->setCurrentIndex(0);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    // The name boxes only watch their own typing, and every one capitalises.
    if (event->type() == QEvent::KeyPress)
        return capitaliseKey(watched, static_cast<QKeyEvent *>(event));
    if (event->type() == QEvent::InputMethod)
        return capitaliseCommit(watched, static_cast<QInputMethodEvent *>(event));
    return QMainWindow::eventFilter(watched, event);
}

bool MainWindow::validateInput(const LifePath::BirthInput &input)
{
    const LifePath::ValidationResult result = LifePath::validateInput(input);
    if (result.accepted)
        return true;
    m_messages.showMessage(this, result.message, MessageIcon::Information, MessageButtons::Ok);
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
    for (const QLineEdit *edit : m_nameBoxesSeen) {
        const QString part = Referral::trimBlanks(edit->text());
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QLatin1Char(' '));
}

void MainWindow::about()
{
    AboutDialog dialog(m_browser, this);
    ScreenFit::fitSize(&dialog);
    ScreenFit::centre(&dialog);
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
