#include "AboutDialog.h"
#include "DrawnFamilies.h"
#include "Look.h"
#include "ProgramFixture.h"

#include <QGlyphRun>
#include <QInputMethodEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextLayout>

#include <tuple>

// Chinese in both scripts and Japanese: which translation a region reads,
// the forms its Han characters are drawn in, names typed in its scripts and
// through an input method, and lines broken as the languages break them.
class TestCjk : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void regionsReadTheirScriptsTranslation_data();
    void regionsReadTheirScriptsTranslation();
    void hanCharactersTakeTheReadersForms_data();
    void hanCharactersTakeTheReadersForms();
    void menusAndMessagesTakeTheReadersFormsToo();
    void punctuationComesFromTheTextsOwnFont_data();
    void punctuationComesFromTheTextsOwnFont();
    void namesInTheseScriptsStayAsTyped_data();
    void namesInTheseScriptsStayAsTyped();
    void composingShowsWhatIsComposedAndCommitsTheName_data();
    void composingShowsWhatIsComposedAndCommitsTheName();
    void noLineStartsWithClosingPunctuation_data();
    void noLineStartsWithClosingPunctuation();
    void linesOfTheWindowsBreakAsTheLanguageBreaksThem_data();
    void linesOfTheWindowsBreakAsTheLanguageBreaksThem();
};

namespace {

// Marks that close something or hang on what comes before them: a line
// starting with one reads as broken in Chinese and Japanese alike.
constexpr QStringView closingMarks = u"、。，．：；！？）」』】〕〉》”’";
// Marks that open something: a line must not end with one.
constexpr QStringView openingMarks = u"（「『【〔〈《“‘";

// The lines of a laid-out text that begin or end with a mark they must not.
QStringList misplacedMarks(const QTextLayout &layout)
{
    QStringList faults;
    const QString text = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const QString shown = text.mid(line.textStart(), line.textLength()).trimmed();
        if (shown.isEmpty())
            continue;
        if (i > 0 && closingMarks.contains(shown.front()))
            faults.append(QStringLiteral("line starts with ") + shown.left(8));
        if (i + 1 < layout.lineCount() && openingMarks.contains(shown.back()))
            faults.append(QStringLiteral("line ends with ") + shown.right(8));
    }
    return faults;
}

} // namespace

void TestCjk::regionsReadTheirScriptsTranslation_data()
{
    QTest::addColumn<QStringList>("languages"); // as QLocale::uiLanguages() lists them
    QTest::addColumn<QString>("installed");
    QTest::addColumn<QString>("locale"); // the default locale after it

    struct Row {
        const char *name;
        QStringList languages;
        QString installed;
        QString locale;
    };
    // Hong Kong and Macau write Traditional Chinese, Singapore Simplified.
    const Row rows[] = {
        {"zh-CN", {"zh-CN", "zh-Hans-CN"}, "zh_CN", "zh_CN"}, {"zh-TW", {"zh-TW", "zh-Hant-TW"}, "zh_TW", "zh_TW"},
        {"zh-HK", {"zh-HK", "zh-Hant-HK"}, "zh_TW", "zh_HK"}, {"zh-MO", {"zh-MO", "zh-Hant-MO"}, "zh_TW", "zh_MO"},
        {"zh-SG", {"zh-SG", "zh-Hans-SG"}, "zh_CN", "zh_SG"}, {"zh alone", {"zh"}, "zh_CN", "zh_CN"},
        {"zh-Hant alone", {"zh-Hant"}, "zh_TW", "zh_TW"},     {"ja-JP", {"ja-JP", "ja"}, "ja", "ja_JP"},
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.languages << row.installed << row.locale;
}

void TestCjk::regionsReadTheirScriptsTranslation()
{
    QFETCH(QStringList, languages);
    QFETCH(QString, installed);
    QFETCH(QString, locale);
    QCOMPARE(Translations::install(languages), installed);
    QCOMPARE(QLocale().name(), locale);
}

void TestCjk::hanCharactersTakeTheReadersForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("hanFamily"); // empty: the fonts as designed
    // Qt keeps one font engine for a family at a whole pixel size, whatever
    // families follow the first: each row draws at a size of its own, which
    // no window draws in.
    QTest::addColumn<double>("pointSize");
    const std::tuple<const char *, const char *, double> rows[] = {{"zh_CN", "Noto Sans CJK SC", 11.25},
                                                                   {"zh_SG", "Noto Sans CJK SC", 12.0},
                                                                   {"zh_TW", "Noto Sans CJK TC", 12.75},
                                                                   {"zh_HK", "Noto Sans CJK HK", 13.5},
                                                                   {"ja", "Noto Sans CJK JP", 15.0},
                                                                   {"en", "", 15.75},
                                                                   {"de", "", 16.5}};
    for (const auto &[language, family, size] : rows)
        QTest::newRow(language) << QString::fromLatin1(language) << QString::fromLatin1(family) << size;
}

void TestCjk::hanCharactersTakeTheReadersForms()
{
    QFETCH(QString, language);
    QFETCH(QString, hanFamily);
    QFETCH(double, pointSize);
    Translations::install({language});
    const QFont fonts[] = {Look::verdana(pointSize), Look::verdana(pointSize, Look::FontStyle::Bold),
                           Look::msSansSerif(pointSize)};
    for (const QFont &font : fonts) {
        if (hanFamily.isEmpty()) {
            // No Han family: every other language draws as before.
            QCOMPARE(font.families().filter(QStringLiteral("CJK")), QStringList());
            continue;
        }
        // Latin letters in the designed font, the characters whose forms
        // differ between the languages (骨, 直, 角, 説) in the reader's.
        QCOMPARE(familiesDrawing(QStringLiteral("AB"), font), QStringList{font.family()});
        QCOMPARE(familiesDrawing(QStringLiteral("骨直角説"), font), QStringList{hanFamily});
    }
}

void TestCjk::menusAndMessagesTakeTheReadersFormsToo()
{
    // Left to the desktop's locale, which the tests do not set to Taiwan's,
    // Han characters would take another language's forms.
    Translations::install({QStringLiteral("zh_TW")});
    Look::preferHanFormsInDesktopFont();
    QFont desktop = QApplication::font();
    desktop.setPointSizeF(17.25); // a size no other test draws in
    const QStringList families = familiesDrawing(QStringLiteral("檔案說明"), desktop);
    QFont::removeSubstitutions(QApplication::font().family());
    // Named as the substitution names it, which may be in lower case.
    QCOMPARE(families.size(), 1);
    QVERIFY2(families.constFirst().compare(QLatin1String("Noto Sans CJK TC"), Qt::CaseInsensitive) == 0,
             qPrintable(families.constFirst()));
}

void TestCjk::punctuationComesFromTheTextsOwnFont_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("family"); // empty: the designed font's
    // Quotation marks in the offer and the reading, brackets round a
    // shortcut letter; the program's name alone is in Latin letters.
    QTest::newRow("zh_CN offer") << "zh_CN"
                                 << "main"
                                 << "lblCobrand"
                                 << "Noto Sans CJK SC";
    QTest::newRow("zh_CN reading") << "zh_CN"
                                   << "result"
                                   << "txtDisplay"
                                   << "Noto Sans CJK SC";
    QTest::newRow("zh_TW button") << "zh_TW"
                                  << "main"
                                  << "cmdNext"
                                  << "Noto Sans CJK TC";
    QTest::newRow("ja button") << "ja"
                               << "result"
                               << "cmdprint"
                               << "Noto Sans CJK JP";
    QTest::newRow("ja program name") << "ja"
                                     << "farewell"
                                     << "Label1"
                                     << "";
}

void TestCjk::punctuationComesFromTheTextsOwnFont()
{
    QFETCH(QString, language);
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(QString, family);
    QVERIFY(restartIn(language));
    QWidget *shown = mainWindow();
    if (window != QLatin1String("main")) {
        QVERIFY(fillNames());
        QVERIFY(pressNext());
        shown = window == QLatin1String("result") ? static_cast<QWidget *>(m_program->resultWindow()) : farewell();
    }
    QVERIFY(shown);
    auto *widget = shown->findChild<QWidget *>(control);
    QVERIFY(widget);
    QString text = widget->property("text").toString();
    if (const auto *view = qobject_cast<QPlainTextEdit *>(widget))
        text = view->toPlainText();
    text.remove(QLatin1Char('&'));
    QVERIFY(text.contains(QRegularExpression(QStringLiteral("[“”()]"))) || family.isEmpty());
    const QStringList families = familiesDrawing(text, widget->font());
    if (family.isEmpty())
        QCOMPARE(families, QStringList{QFontInfo(widget->font()).family()});
    else
        QCOMPARE(QSet<QString>(families.cbegin(), families.cend()), QSet<QString>{family});
}

// How a person's keyboard hands a name box its text.
enum class Typing {
    Keys,        // one key press per character
    InputMethod, // committed by an input method
};
Q_DECLARE_METATYPE(Typing)

void TestCjk::namesInTheseScriptsStayAsTyped_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    // Han, kana (small ones among them) and Hangul have no capitals and
    // must pass unchanged; full-width Latin letters have theirs.
    const std::pair<const char *, const char *> names[] = {
        {"王小明", "王小明"},
        {"陳大文", "陳大文"},
        {"やまだ きょうこ", "やまだ きょうこ"},
        {"ヤマダ キョウコ", "ヤマダ キョウコ"},
        {"ﾔﾏﾀﾞ", "ﾔﾏﾀﾞ"},
        {"\xf0\xa0\x80\x8b\xe5\xad\x90", "\xf0\xa0\x80\x8b\xe5\xad\x90"}, // a Han letter beyond 16 bits
        {"김민준", "김민준"},
        {"李 lee", "李 LEE"},
        {"ｙａｍａｄａ", "ＹＡＭＡＤＡ"},
    };
    for (const auto &[way, typing] :
         {std::pair{"keys", Typing::Keys}, std::pair{"input method", Typing::InputMethod}}) {
        for (const auto &[typed, shown] : names)
            QTest::addRow("%s: %s", way, typed) << typing << QString::fromUtf8(typed) << QString::fromUtf8(shown);
    }
}

void TestCjk::namesInTheseScriptsStayAsTyped()
{
    QFETCH(Typing, typing);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    for (const char *name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
        auto *box = control<QLineEdit>(mainWindow(), name);
        QVERIFY(box);
        box->setFocus();
        if (typing == Typing::InputMethod) {
            QInputMethodEvent committed;
            committed.setCommitString(typed);
            QApplication::sendEvent(box, &committed);
        } else {
            for (const char32_t character : typed.toUcs4())
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString::fromUcs4(&character, 1),
                                    Qt::NoModifier);
        }
        QCOMPARE(box->text(), shown);
    }
}

void TestCjk::composingShowsWhatIsComposedAndCommitsTheName_data()
{
    QTest::addColumn<QString>("composing"); // the pre-edit text
    QTest::addColumn<QString>("committed");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pinyin being composed") << "zhong"
                                           << ""
                                           << "";
    QTest::newRow("pinyin committed") << ""
                                      << "中"
                                      << "中";
    QTest::newRow("kana composed after a commit") << "か"
                                                  << "山田"
                                                  << "山田";
    QTest::newRow("romaji composed after full-width letters") << "ｋ"
                                                              << "ｙａｍａ"
                                                              << "ＹＡＭＡ";
}

void TestCjk::composingShowsWhatIsComposedAndCommitsTheName()
{
    QFETCH(QString, composing);
    QFETCH(QString, committed);
    QFETCH(QString, shown);
    const auto compose = [&composing](QLineEdit *box, const QString &commit) {
        // The input method's cursor at the end of what it composes.
        const QList<QInputMethodEvent::Attribute> cursor{
            {QInputMethodEvent::Cursor, int(composing.size()), 1, QVariant()}};
        QInputMethodEvent event(composing, cursor);
        event.setCommitString(commit);
        QApplication::sendEvent(box, &event);
        return box->inputMethodQuery(Qt::ImCursorRectangle).toRect().x();
    };
    for (const char *name : {"txtFirstName", "txtLastName"}) {
        auto *box = control<QLineEdit>(mainWindow(), name);
        QVERIFY(box);
        box->clear();
        box->setFocus();
        const int composed = compose(box, committed);
        QCOMPARE(box->text(), shown);
        // What is being composed is shown as the input method gave it, after
        // the name: the cursor stands where it does in a box of the same
        // size and font that only shows it.
        QLineEdit plain;
        plain.setFont(box->font());
        plain.resize(box->size());
        QCOMPARE(composed, compose(&plain, shown));
        QCOMPARE(plain.text(), shown);
        if (!composing.isEmpty()) {
            QLineEdit committedOnly;
            committedOnly.setFont(box->font());
            committedOnly.resize(box->size());
            committedOnly.setText(shown);
            QVERIFY(composed > committedOnly.inputMethodQuery(Qt::ImCursorRectangle).toRect().x());
        }
        // The commit that ends the composition.
        QInputMethodEvent done;
        done.setCommitString(QStringLiteral("子"));
        QApplication::sendEvent(box, &done);
        QCOMPARE(box->text(), shown + QStringLiteral("子"));
    }
}

void TestCjk::noLineStartsWithClosingPunctuation_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("mark"); // its first place is where a narrow line would break
    struct Row {
        const char *name;
        const char *language;
        const char *text;
        const char *mark;
    };
    const Row rows[] = {
        {"zh_CN full stop", "zh_CN", "这是最重要的数字之一。它代表您", "。"},
        {"zh_CN comma", "zh_CN", "这是最重要的数字之一，它代表您", "，"},
        {"zh_CN closing quote", "zh_CN", "也称为“人生方向数”，代表您", "”"},
        {"zh_TW closing quote", "zh_TW", "又稱為「人生方向數」，代表您出生那一刻", "」"},
        {"zh_TW exclamation mark", "zh_TW", "這就是您的生命靈數！它代表您", "！"},
        {"ja comma", "ja", "ライフパスナンバーは、生まれ持った資質", "、"},
        {"ja closing bracket", "ja", "あなたの「鑑定結果」です。", "」"},
    };
    for (const Row &row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.language) << QString::fromUtf8(row.text)
                                << QString::fromUtf8(row.mark);
    }
}

void TestCjk::noLineStartsWithClosingPunctuation()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, mark);
    Translations::install({language});
    const QFont font = Look::verdana(Look::PointSize::body);
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    // Wide enough for everything before the mark, and not for the mark.
    const qsizetype at = text.indexOf(mark);
    const qreal width = QFontMetricsF(font).horizontalAdvance(text.left(at)) + 1;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width);
    layout.endLayout();
    QVERIFY(layout.lineCount() > 1);
    QCOMPARE(misplacedMarks(layout), QStringList());
    // The character before the mark goes along with it.
    QCOMPARE(layout.lineAt(1).textStart(), at - 1);
}

void TestCjk::linesOfTheWindowsBreakAsTheLanguageBreaksThem_data()
{
    QTest::addColumn<QString>("language");
    for (const char *language : {"ja", "zh_CN", "zh_TW"})
        QTest::newRow(language) << language;
}

void TestCjk::linesOfTheWindowsBreakAsTheLanguageBreaksThem()
{
    QFETCH(QString, language);
    QVERIFY(restartIn(language));
    QVERIFY(fillNames());
    QStringList faults;
    const auto check = [&faults](const QString &where, const QString &text, const QFont &font, int width) {
        QTextLayout layout(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (const QString &fault : misplacedMarks(layout))
            faults.append(where + QStringLiteral(": ") + fault);
    };
    // Every wrapped label at its width, and every paragraph of the reading.
    const auto checkLabels = [&check](const QWidget *window) {
        for (const QLabel *label : window->findChildren<QLabel *>()) {
            if (label->wordWrap())
                check(label->objectName(), label->text(), label->font(), label->contentsRect().width());
        }
    };
    checkLabels(mainWindow());
    AboutDialog about(*m_services);
    checkLabels(&about);
    QVERIFY(pressNext());
    auto *reading = present<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay");
    QVERIFY(reading);
    for (QTextBlock block = reading->document()->begin(); block.isValid(); block = block.next()) {
        if (const QTextLayout *layout = block.layout(); layout && layout->lineCount() > 0) {
            for (const QString &fault : misplacedMarks(*layout))
                faults.append(QStringLiteral("reading: ") + fault);
        }
    }
    FarewellWindow *bye = farewell();
    QVERIFY(bye);
    checkLabels(bye);
    QCOMPARE(faults, QStringList());
}

QTEST_MAIN(TestCjk)
#include "tst_cjk.moc"
