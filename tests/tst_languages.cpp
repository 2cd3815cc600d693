#include "AboutDialog.h"
#include "DrawnFamilies.h"
#include "FrameBox.h"
#include "LinkLabel.h"
#include "Look.h"
#include "ProgramFixture.h"
#include "PromotionLabels.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QGlyphRun>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QTextLayout>
#include <QtMath>

#include <algorithm>
#include <utility>

// Every language: its captions fit their controls, its shortcut keys do not
// clash, and its date lists give the same dates in its own order.
class TestLanguages : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void everyCaptionFitsItsControl_data();
    void everyCaptionFitsItsControl();
    void mnemonicsDoNotClash_data();
    void mnemonicsDoNotClash();
    void everyLanguageReadsTheSameDates();
    void dateListsReadAsTheLanguageWritesDates_data();
    void dateListsReadAsTheLanguageWritesDates();
    void familyNameStandsFirstWhereTheLanguageWritesItFirst_data();
    void familyNameStandsFirstWhereTheLanguageWritesItFirst();
    void linkUnderlinesKeepClearOfEveryMark_data();
    void linkUnderlinesKeepClearOfEveryMark();
    void namesInAnyScriptTakeTheChosenFonts_data();
    void namesInAnyScriptTakeTheChosenFonts();

private:
    static void verifyCaptionsFit(QWidget *window);
    static void verifyLinesInsideFrames(QLabel *label, QWidget *window);
    static QStringList namesAsSeen(QList<QWidget *> row);
    static QStringList namesHeard(QWidget *container, const QMetaObject &type);
};

namespace {

// Where a label's lines are laid out, in its own coordinates: as wide as it
// is where they wrap, else as wide as the text, on the side it aligns to.
QRect linesOf(const QLabel *label)
{
    const QRect contents = label->contentsRect();
    const QSize needed(label->wordWrap() ? contents.width() : label->sizeHint().width(),
                       label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height());
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), needed, contents);
}

} // namespace

// Each frame a label stands in holds its lines inside its border, which the
// lines leave untouched; the window holds them too.
void TestLanguages::verifyLinesInsideFrames(QLabel *label, QWidget *window)
{
    const QRect lines = linesOf(label);
    for (QWidget *holder = label->parentWidget(); holder; holder = holder->parentWidget()) {
        // The etched edge of a frame is two pixels wide.
        const int edge = qobject_cast<FrameBox *>(holder) ? 2 : 0;
        const QRect inside = holder->rect().adjusted(edge, edge, -edge, -edge);
        const QRect placed(label->mapTo(holder, lines.topLeft()), lines.size());
        QVERIFY2(inside.contains(placed),
                 qPrintable(QStringLiteral("%1's lines at (%2, %3, %4 x %5) leave %6's inside (%7, %8, %9 x %10)")
                                .arg(label->objectName())
                                .arg(placed.x())
                                .arg(placed.y())
                                .arg(placed.width())
                                .arg(placed.height())
                                .arg(holder->objectName())
                                .arg(inside.x())
                                .arg(inside.y())
                                .arg(inside.width())
                                .arg(inside.height())));
        if (holder == window)
            break;
    }
}

void TestLanguages::verifyCaptionsFit(QWidget *window)
{
    // A window too large for its screen shows its designed content scrolled.
    if (const auto *area = window->findChild<QScrollArea *>(QStringLiteral("screenFit")))
        window = area->widget();
    const QRect windowArea = window->rect();
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(window) || label->text().isEmpty())
            continue;
        // What can be seen of the label inside its frame and window.
        QRect shown = label->rect();
        for (QWidget *w = label; w != window; w = w->parentWidget())
            shown = shown.intersected(w->parentWidget()->rect().translated(-w->mapTo(w->parentWidget(), QPoint())));
        const int needHeight = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(needHeight <= shown.height() + 2,
                 qPrintable(QStringLiteral("%1: needs %2 px, shows %3")
                                .arg(label->objectName())
                                .arg(needHeight)
                                .arg(shown.height())));
        if (!label->wordWrap())
            QVERIFY2(label->sizeHint().width() <= shown.width(), qPrintable(label->objectName()));
        QVERIFY(windowArea.contains(QRect(label->mapTo(window, shown.topLeft()), shown.size())));
        verifyLinesInsideFrames(label, window);
    }
    for (QPushButton *button : window->findChildren<QPushButton *>()) {
        if (!button->isVisibleTo(window)
            || !windowArea.intersects(QRect(button->mapTo(window, QPoint()), button->size())))
            continue;
        const QString text = button->text().remove(QLatin1Char('&'));
        QVERIFY2(button->fontMetrics().horizontalAdvance(text) + 6 <= button->width(),
                 qPrintable(button->objectName()));
    }
    for (FrameBox *frame : window->findChildren<FrameBox *>())
        QVERIFY2(frame->fontMetrics().horizontalAdvance(frame->title()) + 16 <= frame->width(),
                 qPrintable(frame->objectName()));
    for (QComboBox *list : window->findChildren<QComboBox *>()) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField,
                                                          list);
        for (int i = 0; i < list->count(); ++i)
            QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(i)) <= field.width(),
                     qPrintable(list->objectName() + QLatin1Char(' ') + list->itemText(i)));
    }
}

void TestLanguages::everyCaptionFitsItsControl_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("en") << "en";
    for (const QString &language : Translations::available())
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::everyCaptionFitsItsControl()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    verifyCaptionsFit(mainWindow()); // co-brand offer on top
    mainWindow()->setCoBrandOfferOnTop(false);
    verifyCaptionsFit(mainWindow());
    QVERIFY(fillNames());
    QVERIFY(pressNext());
    QVERIFY(m_program->resultWindow());
    verifyCaptionsFit(m_program->resultWindow());
    AboutDialog about(*m_services);
    about.show();
    verifyCaptionsFit(&about);
    FarewellWindow *bye = farewell();
    QVERIFY(bye);
    verifyCaptionsFit(bye);
    // The farewell window shows one of four support texts, drawn at random.
    for (const double draw : {0.25, 0.5, 0.75}) {
        m_services->nextRandoms = {draw};
        FarewellWindow other(*m_services, *m_services, *m_services);
        other.show();
        verifyCaptionsFit(&other);
    }
}

void TestLanguages::mnemonicsDoNotClash_data()
{
    everyCaptionFitsItsControl_data();
}

void TestLanguages::mnemonicsDoNotClash()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    const auto letter = [](const QString &text) {
        const qsizetype at = text.indexOf(QRegularExpression(QStringLiteral("&[^& ]")));
        return at < 0 ? QChar() : text.at(at + 1).toLower();
    };
    const auto verifyDistinct = [&letter](const QString &where, const QStringList &texts) {
        QSet<QChar> seen;
        for (const QString &text : texts) {
            const QChar key = letter(text);
            QVERIFY2(!key.isNull(), qPrintable(where + QLatin1String(": no key in ") + text));
            QVERIFY2(!seen.contains(key), qPrintable(where + QLatin1String(": ") + texts.join(QLatin1String(", "))));
            seen.insert(key);
        }
    };
    const auto menuTexts = [](const QWidget *menu) {
        QStringList texts;
        for (const QAction *action : menu->actions())
            if (!action->isSeparator())
                texts.append(action->text());
        return texts;
    };
    // The menu bar and the window's buttons answer Alt and a letter together.
    MainWindow *window = mainWindow();
    auto *next = present<QPushButton>(window, "cmdNext");
    auto *exit = present<QPushButton>(window, "cmdExit");
    auto *fileMenu = present<QMenu>(window, "nuFile");
    auto *helpMenu = present<QMenu>(window, "mnuHelp");
    QVERIFY(next && exit && fileMenu && helpMenu);
    verifyDistinct(QStringLiteral("main window"),
                   menuTexts(window->menuBar()) + QStringList{next->text(), exit->text()});
    verifyDistinct(QStringLiteral("File menu"), menuTexts(fileMenu));
    verifyDistinct(QStringLiteral("Help menu"), menuTexts(helpMenu));

    QVERIFY(fillNames());
    QVERIFY(pressNext());
    auto *print = present<QPushButton>(m_program->resultWindow(), "cmdprint");
    auto *back = present<QPushButton>(m_program->resultWindow(), "cmdback");
    QVERIFY(print && back);
    verifyDistinct(QStringLiteral("result window"), {print->text(), back->text()});

    FarewellWindow *bye = farewell();
    auto *close = present<QPushButton>(bye, "cmdClose");
    auto *submit = present<QPushButton>(bye, "cmdSubmit");
    QVERIFY(close && submit);
    verifyDistinct(QStringLiteral("farewell window"), {close->text(), submit->text()});
}

void TestLanguages::everyLanguageReadsTheSameDates()
{
    // Every date the lists offer, by position, in every language: the same
    // number, or the same refusal with the focus in the same place.
    QStringList reference;
    for (const QString &language : QStringList{QStringLiteral("en")} + Translations::available()) {
        QVERIFY(restartIn(language));
        MainWindow *window = mainWindow();
        QVERIFY(fillNames());
        const auto [days, months, years] = dateLists();
        auto *next = control<QAction>(window, "mnuNext");
        QVERIFY(days && months && years && next);
        // Heard here instead of by the program, so no reading is shown.
        disconnect(window, &MainWindow::readingRequested, m_program.get(), nullptr);
        int number = 0;
        const auto connection = connect(window, &MainWindow::readingRequested, this, [&number](int n) { number = n; });
        QStringList outcomes;
        for (int year = 0; year < years->count(); ++year) {
            for (int month = 0; month < months->count(); ++month) {
                for (int day = 0; day < days->count(); ++day) {
                    years->setCurrentIndex(year);
                    months->setCurrentIndex(month);
                    days->setCurrentIndex(day);
                    number = 0;
                    const qsizetype messages = m_services->messages.size();
                    window->setFocus();
                    next->trigger();
                    const bool refused = m_services->messages.size() > messages;
                    outcomes.append(refused ? QStringLiteral("refused, focus on ") + nameOf(window->focusWidget())
                                            : QString::number(number));
                }
            }
        }
        disconnect(connection);
        if (reference.isEmpty())
            reference = outcomes;
        else
            QVERIFY2(outcomes == reference, qPrintable(language));
        QCOMPARE(outcomes.size(), 31 * 12 * 151);
        // 30 February every year, 31 February and four 31sts, 29 February
        // in the 114 years that are not leap years.
        QCOMPARE(outcomes.filter(QStringLiteral("refused")).size(), 151 * 6 + 114);
    }
}

QStringList TestLanguages::namesAsSeen(QList<QWidget *> row)
{
    // Along the row from the left, or from the right by a right-to-left reader.
    std::sort(row.begin(), row.end(), [](const QWidget *one, const QWidget *other) {
        return one->isRightToLeft() ? one->x() > other->x() : one->x() < other->x();
    });
    QStringList names;
    for (const QWidget *widget : std::as_const(row))
        names.append(nameOf(widget));
    return names;
}

QStringList TestLanguages::namesHeard(QWidget *container, const QMetaObject &type)
{
    // What a screen reader hears inside the container, in its order.
    QStringList heard;
    QAccessibleInterface *parent = QAccessible::queryAccessibleInterface(container);
    for (int child = 0; parent && child < parent->childCount(); ++child) {
        QObject *object = parent->child(child)->object();
        if (object && object->metaObject()->inherits(&type))
            heard.append(nameOf(object));
    }
    return heard;
}

void TestLanguages::dateListsReadAsTheLanguageWritesDates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("seen");       // the lists, in the order seen
    QTest::addColumn<QStringList>("firstItems"); // each list's first item, in the same order
    const QStringList dayFirst{"cboDate", "cboMonth", "cboYear"};
    const QStringList monthFirst{"cboMonth", "cboDate", "cboYear"};
    const QStringList yearFirst{"cboYear", "cboMonth", "cboDate"};
    // How each language's readers write a date, how they name the month on
    // its own and the word, if any, they write after each number. English
    // keeps its designed order in every region; Egypt's Arabic writes
    // Arabic-Indic digits.
    const QHash<QString, std::pair<QStringList, QStringList>> readers = {
        {"en", {monthFirst, {"January", "1", "1900"}}},  {"en_GB", {monthFirst, {"January", "1", "1900"}}},
        {"de", {dayFirst, {"1", "Januar", "1900"}}},     {"fr", {dayFirst, {"1", "janvier", "1900"}}},
        {"es", {dayFirst, {"1", "enero", "1900"}}},      {"pt_BR", {dayFirst, {"1", "janeiro", "1900"}}},
        {"it", {dayFirst, {"1", "gennaio", "1900"}}},    {"ru", {dayFirst, {"1", "январь", "1900"}}},
        {"vi", {dayFirst, {"1", "Tháng 1", "1900"}}},    {"hi", {dayFirst, {"1", "जनवरी", "1900"}}},
        {"ar", {dayFirst, {"١", "يناير", "١٩٠٠"}}},      {"he", {dayFirst, {"1", "ינואר", "1900"}}},
        {"ja", {yearFirst, {"1900年", "1月", "1日"}}},   {"zh_CN", {yearFirst, {"1900年", "1月", "1日"}}},
        {"zh_TW", {yearFirst, {"1900年", "1月", "1日"}}}};
    for (const QString &language : QStringList{"en", "en_GB"} + Translations::available()) {
        const auto reader = readers.value(language);
        QTest::newRow(qPrintable(language)) << language << reader.first << reader.second;
    }
}

void TestLanguages::dateListsReadAsTheLanguageWritesDates()
{
    QFETCH(QString, language);
    QFETCH(QStringList, seen);
    QFETCH(QStringList, firstItems);
    if (seen.isEmpty())
        QFAIL("say above how this language's readers write dates");
    QVERIFY(restartIn(language));
    MainWindow *window = mainWindow();
    const auto [days, months, years] = dateLists();
    QVERIFY(days && months && years);
    QCOMPARE(months->count(), 12);

    QCOMPARE(namesAsSeen({days, months, years}), seen);
    QStringList items;
    for (const QString &name : std::as_const(seen))
        items.append(present<QComboBox>(window, qPrintable(name))->itemText(0));
    QCOMPARE(items, firstItems);

    // Tab from the last name box seen goes through the lists as seen.
    auto *nameFrame = present<QWidget>(window, "fraName");
    QVERIFY(nameFrame);
    const QList<QLineEdit *> boxes = nameFrame->findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly);
    const QStringList boxesSeen = namesAsSeen({boxes.cbegin(), boxes.cend()});
    auto *lastBox = present<QLineEdit>(window, qPrintable(boxesSeen.constLast()));
    QVERIFY(QTest::qWaitForWindowActive(window));
    lastBox->setFocus();
    QStringList tabbed;
    for (int list = 0; list < 3; ++list) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        tabbed.append(nameOf(window->focusWidget()));
    }
    QCOMPARE(tabbed, seen);

    QCOMPARE(namesHeard(days->parentWidget(), QComboBox::staticMetaObject), seen);
}

void TestLanguages::familyNameStandsFirstWhereTheLanguageWritesItFirst_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("seen"); // the name boxes, in the order seen
    const QStringList givenNameFirst{"txtFirstName", "txtMiddleName", "txtLastName"};
    const QStringList familyNameFirst{"txtLastName", "txtMiddleName", "txtFirstName"};
    // Right to left, Arabic sees the given name first too, at the right.
    for (const char *language : {"en", "de", "ar"})
        QTest::newRow(language) << language << givenNameFirst;
    for (const char *language : {"ja", "zh_CN", "zh_TW"})
        QTest::newRow(language) << language << familyNameFirst;
}

void TestLanguages::familyNameStandsFirstWhereTheLanguageWritesItFirst()
{
    QFETCH(QString, language);
    QFETCH(QStringList, seen);
    QVERIFY(restartIn(language));
    MainWindow *window = mainWindow();
    auto *first = control<QLineEdit>(window, "txtFirstName");
    auto *middle = control<QLineEdit>(window, "txtMiddleName");
    auto *last = control<QLineEdit>(window, "txtLastName");
    auto *next = control<QAction>(window, "mnuNext");
    QVERIFY(first && middle && last && next);
    QCOMPARE(namesAsSeen({first, middle, last}), seen);
    QCOMPARE(nameOf(window->focusWidget()), seen.constFirst());

    // Each label stands above its box and names it.
    QWidget *frame = first->parentWidget();
    QStringList labelled;
    for (const char *name : {"Label1", "Label4", "Label5"}) {
        auto *label = present<QLabel>(frame, name);
        QVERIFY(label && label->buddy());
        const QWidget *box = label->buddy();
        QVERIFY2(label->geometry().right() > box->geometry().left()
                     && label->geometry().left() < box->geometry().right(),
                 name);
        labelled.append(nameOf(box));
    }
    QCOMPARE(labelled, (QStringList{"txtFirstName", "txtMiddleName", "txtLastName"}));

    QVERIFY(QTest::qWaitForWindowActive(window));
    QStringList tabbed{nameOf(window->focusWidget())};
    for (int box = 1; box < 3; ++box) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        tabbed.append(nameOf(window->focusWidget()));
    }
    QCOMPARE(tabbed, seen);
    QCOMPARE(namesHeard(frame, QLineEdit::staticMetaObject), seen);

    // A refusal points at the box it names, wherever that box stands.
    window->setFocus();
    next->trigger();
    QCOMPARE(nameOf(window->focusWidget()), QStringLiteral("txtFirstName"));
    first->setText(QStringLiteral("ANN"));
    next->trigger();
    QCOMPARE(nameOf(window->focusWidget()), QStringLiteral("txtLastName"));

    // The reading names the person in the order the boxes are seen.
    const QHash<QString, QString> typed = {{"txtFirstName", "ANN"}, {"txtMiddleName", "MAE"}, {"txtLastName", "LEE"}};
    middle->setText(typed.value("txtMiddleName"));
    last->setText(typed.value("txtLastName"));
    QStringList expected;
    for (const QString &box : std::as_const(seen))
        expected.append(typed.value(box));
    disconnect(window, &MainWindow::readingRequested, m_program.get(), nullptr);
    QString name;
    connect(window, &MainWindow::readingRequested, this, [&name](int, const QString &reading) { name = reading; });
    next->trigger();
    QCOMPARE(name, expected.join(QLatin1Char(' ')));
}

void TestLanguages::linkUnderlinesKeepClearOfEveryMark_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("link");
    // Vietnamese tone marks stack above the letters and sit below them;
    // Devanagari's vowel signs reach above the headline and below the line.
    for (const char *language : {"vi", "hi"}) {
        for (const char *link : {"Label61", "lblFullBrand", "lblCobrand"})
            QTest::addRow("%s %s", language, link) << language << link;
    }
}

void TestLanguages::linkUnderlinesKeepClearOfEveryMark()
{
    QFETCH(QString, language);
    QFETCH(QString, link);
    QVERIFY(restartIn(language));
    mainWindow()->setCoBrandOfferOnTop(link == QLatin1String("lblCobrand"));
    auto *label = present<LinkLabel>(mainWindow(), qPrintable(link));
    QVERIFY(label && label->isVisibleTo(mainWindow()) && label->font().underline());
    const int twoLines = 2 * label->fontMetrics().height();
    QVERIFY2(label->heightForWidth(label->width()) >= twoLines, "the test wants a link of two lines or more");

    // The underline is what the link has beyond the same link not underlined.
    const QImage underlined = label->grab().toImage();
    const QFont font = label->font();
    QFont plainFont = font;
    plainFont.setUnderline(false);
    label->setFont(plainFont);
    const QImage plain = label->grab().toImage();
    // Moved down inside a taller label, what the label cuts off at its top
    // comes into sight.
    const QRect geometry = label->geometry();
    constexpr int room = 10;
    label->setContentsMargins(0, room, 0, 0);
    label->setGeometry(geometry.adjusted(0, 0, 0, room));
    const QImage lowered = label->grab().toImage();
    label->setContentsMargins(0, 0, 0, 0);
    label->setGeometry(geometry);
    label->setFont(font);
    QCOMPARE(underlined.size(), plain.size());

    QHash<QRgb, int> colours;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            ++colours[plain.pixel(x, y)];
    const QRgb background = std::max_element(colours.cbegin(), colours.cend()).key();
    const auto inked = [&plain, background](int x, int y) {
        return x >= 0 && y >= 0 && x < plain.width() && y < plain.height() && plain.pixel(x, y) != background;
    };
    // Inside the frame's edge, where it can be seen.
    const QRect inside =
        PromotionLabels::insideEdge(static_cast<const FrameBox *>(label->parentWidget())).translated(-label->pos());
    const qreal ratio = plain.devicePixelRatio();
    int underlinePixels = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (underlined.pixel(x, y) == plain.pixel(x, y))
                continue;
            ++underlinePixels;
            QVERIFY2(inside.contains(QPoint(qFloor(x / ratio), qFloor(y / ratio))),
                     qPrintable(QStringLiteral("the underline at %1,%2 is hidden by the frame").arg(x).arg(y)));
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    QVERIFY2(
                        !inked(x + dx, y + dy),
                        qPrintable(QStringLiteral("the underline at %1,%2 touches a letter or mark").arg(x).arg(y)));
                }
            }
        }
    }
    QVERIFY2(underlinePixels >= plain.width() / 2, "hardly any underline");

    const int hidden = qRound(room * lowered.devicePixelRatio());
    for (int y = 0; y < hidden; ++y) {
        for (int x = 0; x < lowered.width(); ++x) {
            QVERIFY2(lowered.pixel(x, y) == background,
                     qPrintable(QStringLiteral("a mark at %1,%2 is cut off at the top").arg(x).arg(y - hidden)));
        }
    }
}

void TestLanguages::namesInAnyScriptTakeTheChosenFonts_data()
{
    QTest::addColumn<QString>("language");
    // Languages whose own texts need no font but the designed ones, and
    // Hindi, whose texts need the same font as the names.
    for (const char *language : {"en", "ru", "vi", "hi"})
        QTest::newRow(language) << QString::fromLatin1(language);
}

void TestLanguages::namesInAnyScriptTakeTheChosenFonts()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    QVERIFY(QTest::qWaitForWindowExposed(mainWindow()));
    // The family chosen for Devanagari, with its bold face, whatever the
    // system would fall back on; the labels keep the Arabic stand-in too.
    const QString name = QStringLiteral("\u0905\u0928\u0941\u0937\u094D\u0915\u093E");
    const QStringList boxFamilies = Look::verdana(Look::PointSize::body).families();
    const QStringList labelFamilies = Look::msSansSerif(Look::PointSize::body).families();
    QVERIFY(boxFamilies.contains(QStringLiteral("Noto Sans Devanagari")));
    for (const auto &[box, label] : {std::pair{"txtFirstName", "Label1"}, std::pair{"txtMiddleName", "Label4"},
                                     std::pair{"txtLastName", "Label5"}}) {
        auto *edit = control<QLineEdit>(mainWindow(), box);
        auto *caption = present<QLabel>(mainWindow(), label);
        QVERIFY(edit && caption);
        QTRY_COMPARE(edit->font().families(), boxFamilies);
        QCOMPARE(caption->font().families(), labelFamilies);
        QCOMPARE(familiesDrawing(name, edit->font()), QStringList{QStringLiteral("Noto Sans Devanagari")});
    }
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
