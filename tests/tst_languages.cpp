#include "AboutDialog.h"
#include "FrameBox.h"
#include "LinkLabel.h"
#include "Look.h"
#include "ProgramFixture.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <algorithm>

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

private:
    static void verifyCaptionsFit(QWidget *window);
};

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
        FarewellWindow other(*m_services);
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

void TestLanguages::dateListsReadAsTheLanguageWritesDates_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("dayFirst");
    QTest::addColumn<QString>("january");
    // How each language's readers write a date and name the month on its
    // own. English keeps its designed order in every region.
    const QHash<QString, std::pair<bool, QString>> readers = {
        {"en", {false, "January"}}, {"en_GB", {false, "January"}}, {"de", {true, "Januar"}},  {"fr", {true, "janvier"}},
        {"es", {true, "enero"}},    {"pt_BR", {true, "janeiro"}},  {"it", {true, "gennaio"}}, {"ru", {true, "январь"}},
        {"vi", {true, "Tháng 1"}},  {"hi", {true, "जनवरी"}}};
    for (const QString &language : QStringList{"en", "en_GB"} + Translations::available()) {
        const auto reader = readers.value(language, {false, QString()});
        QTest::newRow(qPrintable(language)) << language << reader.first << reader.second;
    }
}

void TestLanguages::dateListsReadAsTheLanguageWritesDates()
{
    QFETCH(QString, language);
    QFETCH(bool, dayFirst);
    QFETCH(QString, january);
    if (january.isEmpty())
        QFAIL("say above how this language's readers write dates");
    QVERIFY(restartIn(language));
    MainWindow *window = mainWindow();
    const auto [days, months, years] = dateLists();
    auto *lastName = control<QLineEdit>(window, "txtLastName");
    QVERIFY(days && months && years && lastName);
    QCOMPARE(months->itemText(0), january);
    QCOMPARE(months->count(), 12);

    const QStringList seen = dayFirst ? QStringList{"cboDate", "cboMonth", "cboYear"}
                                      : QStringList{"cboMonth", "cboDate", "cboYear"};
    std::array<QComboBox *, 3> lists{days, months, years};
    std::sort(lists.begin(), lists.end(),
              [](const QWidget *one, const QWidget *other) { return one->x() < other->x(); });
    QCOMPARE((QStringList{nameOf(lists[0]), nameOf(lists[1]), nameOf(lists[2])}), seen);

    QVERIFY(QTest::qWaitForWindowActive(window));
    lastName->setFocus();
    QStringList tabbed;
    for (int list = 0; list < 3; ++list) {
        QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
        tabbed.append(nameOf(window->focusWidget()));
    }
    QCOMPARE(tabbed, seen);

    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(days->parentWidget());
    QVERIFY(frame);
    QStringList heard;
    for (int child = 0; child < frame->childCount(); ++child) {
        QObject *object = frame->child(child)->object();
        if (qobject_cast<QComboBox *>(object))
            heard.append(nameOf(object));
    }
    QCOMPARE(heard, seen);
}

QTEST_MAIN(TestLanguages)
#include "tst_languages.moc"
