/*
 * Renders the program's widgets and fonts alone into images and compares pixels. The underline
 * test requires LinkLabel's underline to start below the marks under Vietnamese and Devanagari
 * letters, and to match QLabel's underline for English. The caption test requires FrameBox to draw
 * as many black caption pixels as the same caption painted freely. The last test requires bold
 * Devanagari to use a bold face of its own and to carry more than 1.25 times the ink of the
 * regular font.
 */
#include "FrameBox.h"
#include "LinkLabel.h"
#include "Look.h"

#include <QGlyphRun>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScopeGuard>
#include <QTest>
#include <QTextLayout>

#include <climits>

// How the program's own widgets draw, each widget alone: no program is
// started for these.
class TestRendering : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void boldDevanagariHasABoldFace();
    void underlinesLeaveMarksBelowTheLettersVisible_data();
    void underlinesLeaveMarksBelowTheLettersVisible();
    void frameCaptionsAreNotCutOff_data();
    void frameCaptionsAreNotCutOff();
};

void TestRendering::underlinesLeaveMarksBelowTheLettersVisible_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("marksBelow");
    QTest::newRow("Vietnamese tone dots") << QStringLiteral("b\u1EA1n l\u01B0\u1EE3t c\u1EADp") << true;
    QTest::newRow("Devanagari vowel signs")
        << QStringLiteral("\u091C\u0941\u0921\u093C\u0940 \u0915\u0943\u092A\u092F\u093E") << true;
    QTest::newRow("English") << QStringLiteral("Visit Runeforum, enjoy") << false;
}

void TestRendering::underlinesLeaveMarksBelowTheLettersVisible()
{
    QFETCH(QString, text);
    QFETCH(bool, marksBelow);
    // Every call uses the same size, colours and font, so two images differ only in the underline
    // style passed. The label is taken by rvalue reference so that a temporary can be passed in.
    const auto render = [&text](QLabel &&label, Look::FontStyles underline) {
        label.setText(text);
        label.setWordWrap(true);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label.setFont(Look::verdana(Look::PointSize::body, Look::FontStyle::Bold | underline));
        Look::setBackground(&label, Qt::white);
        Look::setTextColour(&label, Qt::black);
        label.resize(240, 40);
        return label.grab().toImage();
    };
    const QImage underlined = render(LinkLabel(QString()), Look::FontStyle::Underline);
    if (!marksBelow) {
        // As the font underlines it, the way QLabel draws it.
        QCOMPARE(underlined, render(QLabel(), Look::FontStyle::Underline));
        return;
    }
    // The underline is what the underlined text has beyond the plain text.
    const QImage plain = render(LinkLabel(QString()), Look::FontStyle::Plain);
    QCOMPARE(underlined.size(), plain.size());
    // The text is aligned top left, so the bottom-right corner is taken as the background colour.
    const QRgb background = plain.pixel(plain.width() - 1, plain.height() - 1);
    int inkBottom = -1;
    int underlineTop = INT_MAX;
    // inkBottom ends as the lowest row with any ink in the plain text, and underlineTop as the
    // highest row where the two images differ. If marks reach row 30, for example, the underline
    // must begin at row 31 or below.
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            if (plain.pixel(x, y) != background)
                inkBottom = y;
            if (underlined.pixel(x, y) != plain.pixel(x, y))
                underlineTop = qMin(underlineTop, y);
        }
    }
    // Both rows must be found, or the comparison that follows would prove nothing.
    QVERIFY(inkBottom >= 0 && underlineTop < INT_MAX);
    QVERIFY2(
        underlineTop > inkBottom,
        qPrintable(
            QStringLiteral("the underline from row %1 covers ink down to row %2").arg(underlineTop).arg(inkBottom)));
}

void TestRendering::frameCaptionsAreNotCutOff_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("caption");
    QTest::newRow("English") << "en" << QStringLiteral("Date Of Birth");
    // Devanagari comes from a fallback font whose marks reach higher.
    QTest::newRow("Hindi, date of birth")
        << "hi" << QStringLiteral("\u091C\u0928\u094D\u092E \u0924\u093F\u0925\u093F");
    QTest::newRow("Hindi, refer a friend")
        << "hi"
        << QStringLiteral("\u0915\u093F\u0938\u0940 \u092E\u093F\u0924\u094D\u0930 \u0915\u094B "
                          "\u092C\u0924\u093E\u090F\u0901");
    // Han and kana, from a font whose lines are taller than the designed
    // font's, chosen by the reader's locale.
    QTest::newRow("zh_CN") << "zh_CN" << QStringLiteral("请填写以下信息：");
    QTest::newRow("zh_TW") << "zh_TW" << QStringLiteral("推薦給朋友");
    QTest::newRow("ja") << "ja" << QStringLiteral("生年月日");
}

void TestRendering::frameCaptionsAreNotCutOff()
{
    QFETCH(QString, locale);
    QFETCH(QString, caption);
    QLocale::setDefault(QLocale(locale));
    // The locale is put back even when a check fails, so the next row starts from the system
    // locale.
    const auto restore = qScopeGuard([] { QLocale::setDefault(QLocale::system()); });
    // Every pixel of the letters in the text's own colour, countable.
    QFont font = Look::verdana(Look::PointSize::body, Look::FontStyle::Bold);
    // Without antialiasing, letter pixels are exactly black and can be counted by plain equality.
    font.setStyleStrategy(QFont::NoAntialias);
    const auto letterPixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(0, 0, 0) ? 1 : 0;
        return count;
    };
    FrameBox frame(caption);
    frame.setFont(font);
    QPalette palette = frame.palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    // The frame's lines are drawn in greys, so they are not counted with the black letter pixels.
    palette.setColor(QPalette::Dark, Qt::darkGray);
    palette.setColor(QPalette::Light, Qt::lightGray);
    frame.setPalette(palette);
    frame.resize(320, 60);
    // Drawn where nothing cuts it off, at the frame's pixel ratio.
    QImage uncut(QSize(320, 80) * frame.devicePixelRatio(), QImage::Format_RGB32);
    uncut.setDevicePixelRatio(frame.devicePixelRatio());
    uncut.fill(Qt::white);
    QPainter painter(&uncut);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(20, 40), caption);
    painter.end();

    QCOMPARE(letterPixels(frame.grab().toImage()), letterPixels(uncut));
}

void TestRendering::boldDevanagariHasABoldFace()
{
    const QString text = QStringLiteral("\u0915\u093F\u0938\u0940 \u092E\u093F\u0924\u094D\u0930 \u0915\u094B");
    const QFont regular = Look::verdana(Look::PointSize::body);
    const QFont bold = Look::verdana(Look::PointSize::body, Look::FontStyle::Bold);
    // A bold face of its own, not the regular one drawn thicker.
    QTextLayout layout(text, bold);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    QVERIFY(!runs.isEmpty());
    for (const QGlyphRun &run : runs) {
        QVERIFY2(run.rawFont().styleName().contains(QLatin1String("Bold"), Qt::CaseInsensitive),
                 qPrintable(run.rawFont().familyName() + QLatin1Char(' ') + run.rawFont().styleName()));
    }
    const auto inkOf = [&text](const QFont &font) {
        QImage image(240, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QPoint(4, 28), text);
        painter.end();
        qint64 ink = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                ink += 255 - qGray(image.pixel(x, y));
        return ink;
    };
    // Ink adds 255 minus the grey value of each pixel. Bold must exceed 1.25 times regular: with
    // regular at 1000, for example, bold needs more than 1250.
    QVERIFY(inkOf(bold) * 4 > inkOf(regular) * 5);
}

QTEST_MAIN(TestRendering)
#include "tst_rendering.moc"
