#include "ProgramFixture.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTest>

// Names typed in capitals, however the keyboard hands the letters over.
class TestCapitals : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void typedLettersBecomeCapitalsPastedTextDoesNot();
    void everyLetterBecomesItsCapitalHoweverTyped_data();
    void everyLetterBecomesItsCapitalHoweverTyped();
};

void TestCapitals::typedLettersBecomeCapitalsPastedTextDoesNot()
{
    for (const char *name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
        auto *box = control<QLineEdit>(mainWindow(), name);
        QVERIFY(box);
        box->setFocus();
        QTest::keyClicks(box, QStringLiteral("ann-marie o'neil 2z"));
        QCOMPARE(box->text(), QStringLiteral("ANN-MARIE O'NEIL 2Z"));
        QTest::keyClick(box, Qt::Key_Backspace);
        QCOMPARE(box->text(), QStringLiteral("ANN-MARIE O'NEIL 2"));

        box->clear();
        paste(box, QStringLiteral("pasted é"));
        QCOMPARE(box->text(), QStringLiteral("pasted é"));
    }
}

// How a person's keyboard hands a name box its text.
enum class Typing {
    Keys,        // one key press per character
    DeadKey,     // an accent key first, then the key it falls on (Windows)
    AltGr,       // the key with AltGr, which Windows reports as Ctrl+Alt
    InputMethod, // IBus, fcitx and X11's dead keys: composed, then committed
};
Q_DECLARE_METATYPE(Typing)

void TestCapitals::everyLetterBecomesItsCapitalHoweverTyped_data()
{
    QTest::addColumn<Typing>("typing");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const std::pair<const char *, Typing> ways[] = {{"keys", Typing::Keys},
                                                    {"dead key", Typing::DeadKey},
                                                    {"AltGr", Typing::AltGr},
                                                    {"input method", Typing::InputMethod}};
    // ß has no one-letter capital and stays; scripts without capitals pass as
    // typed; the last is a letter beyond the 16-bit range (Deseret), which
    // comes as one text of two code units.
    const std::pair<const char *, const char *> names[] = {{"jürgen straße", "JÜRGEN STRAßE"},
                                                           {"maría núñez", "MARÍA NÚÑEZ"},
                                                           {"joão gonçalves", "JOÃO GONÇALVES"},
                                                           {"françois lœw", "FRANÇOIS LŒW"},
                                                           {"łucja wąs", "ŁUCJA WĄS"},
                                                           {"иван", "ИВАН"},
                                                           {"nguyễn thị", "NGUYỄN THỊ"},
                                                           {"देवी", "देवी"},
                                                           {"\xf0\x90\x90\xa8", "\xf0\x90\x90\x80"}};
    for (const auto &[way, typing] : ways) {
        for (const auto &[typed, shown] : names)
            QTest::addRow("%s: %s", way, typed) << typing << QString::fromUtf8(typed) << QString::fromUtf8(shown);
    }
}

void TestCapitals::everyLetterBecomesItsCapitalHoweverTyped()
{
    QFETCH(Typing, typing);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    for (const char *name : {"txtFirstName", "txtMiddleName", "txtLastName"}) {
        auto *box = control<QLineEdit>(mainWindow(), name);
        QVERIFY(box);
        box->setFocus();
        if (typing == Typing::InputMethod) {
            QInputMethodEvent composing(typed, {});
            QApplication::sendEvent(box, &composing);
            QInputMethodEvent committed;
            committed.setCommitString(typed);
            QApplication::sendEvent(box, &committed);
        } else {
            for (const char32_t character : typed.toUcs4()) {
                const QString text = QString::fromUcs4(&character, 1);
                const bool beyondAscii = character > 0x7f;
                if (typing == Typing::DeadKey && beyondAscii)
                    QTest::sendKeyEvent(QTest::Click, box, Qt::Key_Dead_Acute, QString(), Qt::NoModifier);
                const Qt::KeyboardModifiers altGr = Qt::ControlModifier | Qt::AltModifier;
                QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, text,
                                    typing == Typing::AltGr && beyondAscii ? altGr : Qt::NoModifier);
            }
        }
        QCOMPARE(box->text(), shown);
    }
}

QTEST_MAIN(TestCapitals)
#include "tst_capitals.moc"
