/*
 * Checks ShortcutLetters::keepWordsWhole against a table of captions, then draws every Arabic
 * caption with a shortcut that the program and Qt show under the Arabic translation and checks
 * that underlining its letter changes only a thin band of rows. The data function pairs each
 * caption with the text keepWordsWhole must return: half the rows expect the caption back
 * unchanged, the other half expect the & dropped from the word and the letter repeated after it in
 * brackets with its &. The drawing test uses ProgramFixture's restartIn, fillNames and pressNext
 * to reach the result and farewell windows whose buttons it collects.
 */
#include "ProgramFixture.h"
#include "ShortcutLetters.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <cstring>

// A caption's shortcut letter is underlined without cutting a word in two.
class TestShortcutLetters : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void aJoiningLetterGoesInBrackets_data();
    void aJoiningLetterGoesInBrackets();
    // Fails, rather than skips, when restartIn cannot switch the program to Arabic.
    void arabicCaptionsKeepTheirShapes();
};

void TestShortcutLetters::aJoiningLetterGoesInBrackets_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("shown");
    // Adds a row whose expected text is the caption itself, for captions keepWordsWhole must leave
    // untouched.
    const auto same = [](const char *name, const QString &caption) { QTest::newRow(name) << caption << caption; };
    same("Latin", QStringLiteral("E&xit"));
    // && is a literal ampersand, so this caption has no shortcut and nothing may be bracketed.
    same("no shortcut", QStringLiteral("Co-brand && link"));
    // Only the single & marks the shortcut; the && before it must not be taken for one.
    same("a plain & before the letter", QStringLiteral("Name && &Link"));
    same("Hebrew, which joins nothing", QStringLiteral("&\u05D9\u05E6\u05D9\u05D0\u05D4"));
    // A caption that already ends in a bracketed shortcut is left as it is, not bracketed a second
    // time.
    same("bracketed already", QStringLiteral("\u6B21\u3078(&N)"));
    same("Arabic, first letter of a word starting with alef", QStringLiteral("&\u0627\u0644\u062A\u0627\u0644\u064A"));
    same("Arabic, a letter after one that joins nothing after it", QStringLiteral("\u062A\u0628\u0631&\u0639"));
    // The underlined letter would be joined to its neighbour when drawn, so the expected text
    // drops the & from the word and appends a space, a bracket and the letter again with its &.
    QTest::newRow("Arabic, first letter joined to the next")
        << QStringLiteral("&\u0645\u0644\u0641") << QStringLiteral("\u0645\u0644\u0641 (&\u0645)");
    QTest::newRow("Arabic, joined both ways")
        << QStringLiteral("\u062A&\u0628\u0631\u0639") << QStringLiteral("\u062A\u0628\u0631\u0639 (&\u0628)");
    QTest::newRow("Arabic, lam joined to alef")
        << QStringLiteral("&\u0644\u0627") << QStringLiteral("\u0644\u0627 (&\u0644)");
    QTest::newRow("Arabic, last letter joined to the one before")
        << QStringLiteral("\u0645\u0644&\u0641") << QStringLiteral("\u0645\u0644\u0641 (&\u0641)");
    QTest::newRow("Arabic, joined through a mark between")
        << QStringLiteral("\u0628\u0651&\u0646") << QStringLiteral("\u0628\u0651\u0646 (&\u0646)");
    // The bracket holds only the letter that carried the &, without the mark that follows it.
    QTest::newRow("a letter with a mark on it")
        << QStringLiteral("&\u0930\u0942\u092A") << QStringLiteral("\u0930\u0942\u092A (&\u0930)");
    // The bracket goes before a trailing "...", so the ellipsis stays at the caption's end.
    QTest::newRow("before an ellipsis") << QStringLiteral("&\u0645\u0644\u0641...")
                                        << QStringLiteral("\u0645\u0644\u0641 (&\u0645)...");
}

void TestShortcutLetters::aJoiningLetterGoesInBrackets()
{
    QFETCH(QString, caption);
    QFETCH(QString, shown);
    // The caption must come back exactly as the row expects.
    QCOMPARE(ShortcutLetters::keepWordsWhole(caption), shown);
    // Alt and the same letter still press it.
    QCOMPARE(QKeySequence::mnemonic(ShortcutLetters::keepWordsWhole(caption)), QKeySequence::mnemonic(caption));
}

void TestShortcutLetters::arabicCaptionsKeepTheirShapes()
{
    // Without Arabic captions the loop below would compare nothing and the final check would fail.
    QVERIFY(restartIn(QStringLiteral("ar")));
    // Lets the Yes and No looked up below through the QPlatformTheme context come back translated.
    Translations::installQtTexts();
    // Every caption with a shortcut the reader meets: the menu bar, its
    // menus, every window's buttons and a message box's Yes and No.
    QList<std::pair<QString, QFont>> captions;
    MainWindow *window = mainWindow();
    for (const QAction *title : window->menuBar()->actions()) {
        // Each caption is kept with the font it is drawn in, since both the letters' shapes and
        // the underline's thickness depend on it.
        captions.append({title->text(), window->menuBar()->font()});
        if (title->menu()) {
            for (const QAction *entry : title->menu()->actions())
                captions.append({entry->text(), title->menu()->font()});
        }
    }
    // fillNames then pressNext move the program on; the result and farewell windows are checked to
    // exist before their buttons are collected.
    QVERIFY(fillNames());
    QVERIFY(pressNext());
    FarewellWindow *bye = farewell();
    QVERIFY(m_program->resultWindow() && bye);
    for (const QWidget *shown : {static_cast<QWidget *>(window), static_cast<QWidget *>(m_program->resultWindow()),
                                 static_cast<QWidget *>(bye)}) {
        for (const QPushButton *button : shown->findChildren<QPushButton *>())
            captions.append({button->text(), button->font()});
    }
    // These captions come from Qt's translation context, not from a widget, so they are drawn in
    // the application's font.
    for (const char *answer : {"&Yes", "&No"})
        captions.append({QCoreApplication::translate("QPlatformTheme", answer), QApplication::font()});

    // One Arabic character is enough, so a mixed caption is checked too.
    const auto inArabic = [](const QString &caption) {
        return std::any_of(caption.cbegin(), caption.cend(),
                           [](QChar character) { return character.script() == QChar::Script_Arabic; });
    };
    // Counts captions actually drawn, so the test fails rather than passes when none was checked.
    int compared = 0;
    for (const auto &[caption, font] : captions) {
        // Qt's own captions stay English where its translations are not
        // installed, and a Latin letter drawn apart loses its kerning.
        if (QKeySequence::mnemonic(caption).isEmpty() || !inArabic(caption))
            continue;
        ++compared;
        // Drawn with its letter underlined and with it hidden, the caption
        // differs only by the underline: a few rows, never a letter's shape.
        const auto draw = [&caption, &font](Qt::TextFlag mnemonic) {
            QImage image(320, 40, QImage::Format_RGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            painter.setFont(font);
            // Right to left, so the caption is laid out as an Arabic reader sees it.
            painter.setLayoutDirection(Qt::RightToLeft);
            painter.drawText(image.rect(), Qt::AlignCenter | mnemonic, caption);
            return image;
        };
        const QImage underlined = draw(Qt::TextShowMnemonic);
        const QImage plain = draw(Qt::TextHideMnemonic);
        // top starts past the last row and bottom before the first; bottom still at -1 afterwards
        // means no row differed.
        int top = underlined.height();
        int bottom = -1;
        for (int y = 0; y < underlined.height(); ++y) {
            // Rows are compared as raw bytes; both images share size and format, so equal rows
            // match byte for byte.
            if (std::memcmp(underlined.constScanLine(y), plain.constScanLine(y), underlined.bytesPerLine()) != 0) {
                top = qMin(top, y);
                bottom = y;
            }
        }
        QVERIFY2(bottom >= 0, qPrintable(caption + QLatin1String(": no underline")));
        // The differing rows must span fewer than 2 plus the line width: with a line width of 1,
        // rows 30 to 32 pass but 30 to 33 fail, a sign that letters changed shape.
        QVERIFY2(bottom - top < 2 + QFontMetrics(font).lineWidth(),
                 qPrintable(caption + QStringLiteral(": rows %1 to %2 differ").arg(top).arg(bottom)));
    }
    QVERIFY(compared > 0);
}

// QTEST_MAIN creates the QApplication the widgets need and runs each private slot as a test.
QTEST_MAIN(TestShortcutLetters)
#include "tst_shortcutletters.moc"
