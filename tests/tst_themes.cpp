#include "AboutDialog.h"
#include "FrameBox.h"
#include "ProgramFixture.h"

#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPlainTextEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include <array>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// WCAG's contrast ratio of two colours, 1 (none) to 21 (black on white).
double contrast(QRgb first, QRgb second)
{
    const auto luminance = [](QRgb colour) {
        const auto linear = [](int channel) {
            const double value = channel / 255.0;
            return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * linear(qRed(colour)) + 0.7152 * linear(qGreen(colour)) + 0.0722 * linear(qBlue(colour));
    };
    const double a = luminance(first) + 0.05;
    const double b = luminance(second) + 0.05;
    return a > b ? a / b : b / a;
}

// The contrast of what is drawn in an area against the area's background:
// the commonest colour is the background, the pixel that stands out most
// from it is the text. A text drawn in its background's colour gives 1.
double textContrast(const QImage &image, QRect area)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000U];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            background = it.key();
        }
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, contrast(it.key(), background));
    return best;
}

// Palettes of the desktops a user may have: Fusion's light one, qt6ct's
// "darker" scheme, and a high-contrast one with white text on black.
QPalette lightTheme()
{
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion->standardPalette();
}

QPalette darkTheme()
{
    QPalette palette;
    const std::pair<QPalette::ColorRole, QRgb> colours[] = {
        {QPalette::WindowText, 0xffffff},    {QPalette::Button, 0x424245},
        {QPalette::Light, 0x979797},         {QPalette::Midlight, 0x5e5c5b},
        {QPalette::Dark, 0x302f2e},          {QPalette::Mid, 0x4a4947},
        {QPalette::Text, 0xffffff},          {QPalette::BrightText, 0xffffff},
        {QPalette::ButtonText, 0xffffff},    {QPalette::Base, 0x3d3d3d},
        {QPalette::Window, 0x222020},        {QPalette::Shadow, 0xe7e4e0},
        {QPalette::Highlight, 0x12608a},     {QPalette::HighlightedText, 0xf9f9f9},
        {QPalette::Link, 0x0986d3},          {QPalette::LinkVisited, 0xa70b06},
        {QPalette::AlternateBase, 0x5c5b5a},
    };
    for (const auto &[role, colour] : colours)
        palette.setColor(role, QColor(colour));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(0x808080));
    return palette;
}

QPalette highContrastTheme()
{
    QPalette palette;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::AlternateBase, QPalette::Button, QPalette::Dark,
                            QPalette::Shadow, QPalette::ToolTipBase})
        palette.setColor(role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText, QPalette::BrightText,
                            QPalette::Light, QPalette::Midlight, QPalette::Mid, QPalette::ToolTipText})
        palette.setColor(role, Qt::white);
    palette.setColor(QPalette::Highlight, QColor(26, 235, 255));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Link, Qt::yellow);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, QColor(63, 242, 63));
    return palette;
}

// Which part of each kind of control shows its text, in its own coordinates;
// empty for a control that shows none.
QRect textArea(QWidget *widget)
{
    const int margin = 3; // past a box's or button's frame
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text().isEmpty() ? QRect() : label->contentsRect();
    if (qobject_cast<QAbstractButton *>(widget))
        return widget->rect().adjusted(margin, margin, -margin, -margin);
    if (auto *box = qobject_cast<QLineEdit *>(widget))
        return box->text().isEmpty() ? QRect() : box->rect().adjusted(margin, margin, -margin, -margin);
    if (auto *list = qobject_cast<QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        return list->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, list);
    }
    if (auto *box = qobject_cast<QPlainTextEdit *>(widget))
        return box->viewport()->geometry();
    if (auto *frame = qobject_cast<FrameBox *>(widget)) {
        if (frame->title().isEmpty())
            return QRect();
        const QFontMetrics metrics(frame->font());
        return {metrics.averageCharWidth(), 0, metrics.horizontalAdvance(frame->title()) + 4, metrics.height()};
    }
    return QRect();
}

} // namespace

// Every text of every window keeps at least the contrast it has in the design,
// whatever palette the desktop's theme gives the program.
class TestThemes : public ProgramFixture
{
    Q_OBJECT
private Q_SLOTS:
    void cleanupTestCase() { QApplication::setPalette(lightTheme()); }
    void everyTextKeepsItsDesignedContrast_data();
    void everyTextKeepsItsDesignedContrast();

private:
    using Contrasts = QMap<QString, double>;
    // Each window opened under one palette and looked at under another.
    [[nodiscard]] bool measureEveryWindow(const QPalette &opened, const QPalette &shown, Contrasts &contrasts);
    static void measure(QWidget *window, Contrasts &contrasts);
    static void measureSelection(QPlainTextEdit *box, Contrasts &contrasts);
};

void TestThemes::everyTextKeepsItsDesignedContrast_data()
{
    QTest::addColumn<QPalette>("opened");
    QTest::addColumn<QPalette>("theme");
    const std::array<std::pair<const char *, QPalette>, 3> themes{
        {{"light", lightTheme()}, {"dark", darkTheme()}, {"high contrast", highContrastTheme()}}};
    for (const auto &[name, palette] : themes)
        QTest::addRow("%s", name) << palette << palette;
    // The desktop's theme changed while the windows are open: each after the one before it.
    for (std::size_t i = 0; i < themes.size(); ++i) {
        const auto &[before, opened] = themes.at((i + themes.size() - 1) % themes.size());
        const auto &[after, theme] = themes.at(i);
        QTest::addRow("%s, then %s", before, after) << opened << theme;
    }
}

void TestThemes::everyTextKeepsItsDesignedContrast()
{
    QFETCH(QPalette, opened);
    QFETCH(QPalette, theme);
    // The design, as drawn on a light desktop like the one it was made on.
    const QPalette light = lightTheme();
    Contrasts designed;
    QVERIFY(measureEveryWindow(light, light, designed));
    for (auto it = designed.cbegin(); it != designed.cend(); ++it)
        QVERIFY2(it.value() >= 1.5, qPrintable(QStringLiteral("no text found in %1").arg(it.key())));

    Contrasts themed;
    QVERIFY(measureEveryWindow(opened, theme, themed));
    QCOMPARE(themed.keys(), designed.keys());
    QStringList lost;
    for (auto it = designed.cbegin(); it != designed.cend(); ++it) {
        if (themed.value(it.key()) < it.value() * 0.95)
            lost.append(QStringLiteral("%1 %2:1 (designed %3:1)")
                            .arg(it.key())
                            .arg(themed.value(it.key()), 0, 'f', 1)
                            .arg(it.value(), 0, 'f', 1));
    }
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QStringLiteral("; "))));
}

bool TestThemes::measureEveryWindow(const QPalette &opened, const QPalette &shown, Contrasts &contrasts)
{
    const auto failed = [](const char *step) {
        qWarning("could not %s", step);
        return false;
    };
    const auto lookAt = [&](QWidget *window, const std::function<void()> &more = {}) {
        QApplication::setPalette(shown);
        measure(window, contrasts);
        if (more)
            more();
        QApplication::setPalette(opened);
    };
    QApplication::setPalette(opened);
    // A name in the boxes, so they have text to show.
    if (!restartIn(QStringLiteral("en")) || !QTest::qWaitForWindowExposed(mainWindow()) || !fillNames())
        return failed("start");
    lookAt(mainWindow());

    if (!pressNext() || !m_program->resultWindow() || !QTest::qWaitForWindowExposed(m_program->resultWindow()))
        return failed("read a number");
    auto *reading = present<QPlainTextEdit>(m_program->resultWindow(), "txtDisplay");
    if (!reading)
        return false;
    lookAt(m_program->resultWindow(), [&] { measureSelection(reading, contrasts); });

    {
        AboutDialog about(*m_services);
        about.show();
        if (!QTest::qWaitForWindowExposed(&about))
            return failed("show the about window");
        lookAt(&about);
    }

    // Back makes the farewell window, hidden; File, Exit shows it.
    FarewellWindow *bye = pressBack() && fileExit() ? m_program->farewellWindow() : nullptr;
    if (!bye || !QTest::qWaitForWindowExposed(bye))
        return failed("leave");
    lookAt(bye);
    return true;
}

// The contrast of every visible text of a window, by the window's and the
// control's names.
void TestThemes::measure(QWidget *window, Contrasts &contrasts)
{
    const QPixmap shot = window->grab();
    const QImage image = shot.toImage();
    const qreal ratio = shot.devicePixelRatio();
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        QRect area = textArea(widget);
        if (area.isEmpty() || !widget->isVisibleTo(window))
            continue;
        // What can be seen of it inside its frames and window.
        for (QWidget *w = widget; w != window; w = w->parentWidget())
            area = area.intersected(w->parentWidget()->rect().translated(-w->mapTo(w->parentWidget(), QPoint())));
        if (area.isEmpty())
            continue;
        const QRect inWindow(widget->mapTo(window, area.topLeft()), area.size());
        const QRectF pixels(QPointF(inWindow.topLeft()) * ratio, QSizeF(inWindow.size()) * ratio);
        contrasts.insert(window->objectName() + QLatin1Char('/') + widget->objectName(),
                         textContrast(image, pixels.toRect().intersected(image.rect())));
    }
}

// Selected text: the reading's heading line, selected, in its highlight.
void TestThemes::measureSelection(QPlainTextEdit *box, Contrasts &contrasts)
{
    QTextCursor line = box->textCursor();
    line.movePosition(QTextCursor::Start);
    const QRect start = box->cursorRect(line);
    line.movePosition(QTextCursor::EndOfLine, QTextCursor::KeepAnchor);
    box->setTextCursor(line);
    const QRect end = box->cursorRect(line);
    const QRect selected = QRect(start.topRight(), end.bottomLeft()).normalized().adjusted(2, 0, -1, 0);
    const QPixmap shot = box->viewport()->grab();
    const QImage image = shot.toImage();
    const QRectF pixels(QPointF(selected.topLeft()) * shot.devicePixelRatio(),
                        QSizeF(selected.size()) * shot.devicePixelRatio());
    contrasts.insert(box->window()->objectName() + QLatin1String("/selected text"),
                     textContrast(image, pixels.toRect().intersected(image.rect())));
    line.clearSelection();
    box->setTextCursor(line);
}

QTEST_MAIN(TestThemes)
#include "tst_themes.moc"
