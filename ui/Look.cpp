#include "Look.h"

#include "FrameBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace Look {

QColor readingBlue()
{
    return QColor(124, 165, 231);
}

QColor navy()
{
    return QColor(0, 0, 128);
}

QColor offerBlue()
{
    return QColor(0, 0, 255);
}

QColor forumButtonBlue()
{
    return QColor(0, 0, 192);
}

QColor catalogueYellow()
{
    return QColor(255, 255, 0);
}

namespace {

// DejaVu Sans draws Arabic the most readably at the windows' small sizes of
// the fonts Debian ships small: wide, open and unmodulated.
constexpr QLatin1String arabicStandIn("DejaVu Sans");

// Whether the family is installed. Its styles are found by name among the
// installed families; hasFamily() would also ask fontconfig for aliases,
// which costs more than the whole window, and families() would make a list
// of the thousands a system may have.
bool isInstalled(const QString &family)
{
    return !QFontDatabase::styles(family).isEmpty();
}

// The designed family where installed, else the chosen stand-in. Deciding once
// spares the font matching a search for a missing family with every font.
QString familyOrStandIn(const char *designed, const char *standIn)
{
    const QString family = QLatin1String(designed);
    return isInstalled(family) ? family : QLatin1String(standIn);
}

// Whether fonts are being made for a window whose fallbacks come once it
// has been drawn.
bool &fallbacksLater()
{
    static bool later = false;
    return later;
}

// The whole list of families of each font left without its fallbacks, by
// its one family.
QHash<QString, QStringList> &familiesLeftOut()
{
    static QHash<QString, QStringList> families;
    return families;
}

// Whether the language in use is written in a script both designed fonts
// and their stand-ins draw, so none of its texts needs a fallback. The C
// locale is the program's English.
bool designedFontsWriteTheLanguage()
{
    switch (QLocale().script()) {
    case QLocale::AnyScript:
    case QLocale::LatinScript:
    case QLocale::CyrillicScript:
    case QLocale::GreekScript:
        return true;
    default:
        return false;
    }
}

// Neither designed font nor stand-in has Devanagari, and the fallback that
// the system picks may lack a bold face and look a size smaller: this one has
// both weights and letters the size of the Latin ones.
QFont withDevanagari(const QString &family, const QStringList &before = {})
{
    QFont font(family);
    const QStringList families = QStringList{family} + before + QStringList{QStringLiteral("Noto Sans Devanagari")};
    // Each fallback costs a search through every font of the system before
    // the first text is drawn; typed names in any script come later.
    if (fallbacksLater()) {
        familiesLeftOut().insert(family, families);
        return font;
    }
    font.setFamilies(families);
    return font;
}

// Gives each widget of the window with a font of its own that was left
// without its fallbacks the whole list.
void addFallbacksLeftOut(QWidget *window)
{
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->testAttribute(Qt::WA_SetFont))
            continue;
        QFont font = widget->font();
        const QStringList families = font.families();
        const auto whole = familiesLeftOut().constFind(families.isEmpty() ? font.family() : families.first());
        if (whole == familiesLeftOut().cend() || families.size() > 1)
            continue;
        font.setFamilies(*whole);
        widget->setFont(font);
    }
}

// Adds the fallbacks once the window has been drawn for the first time: its
// first exposure is drawn before the next turn of the event loop.
class FirstPaintWatcher final : public QObject
{
    Q_OBJECT
public:
    explicit FirstPaintWatcher(QWidget *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The native window exists once the window is shown.
        if (watched == m_window && event->type() == QEvent::Show && m_window->windowHandle()) {
            m_window->removeEventFilter(this);
            m_window->windowHandle()->installEventFilter(this);
        } else if (watched == m_window->windowHandle() && event->type() == QEvent::Expose
                   && m_window->windowHandle()->isExposed()) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, m_window, [window = m_window] { addFallbacksLeftOut(window); });
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget *m_window;
};

// Chinese and Japanese write many of the same characters in forms of their
// own, and Simplified and Traditional Chinese differ again.
enum class HanForms { None, Simplified, Traditional, HongKong, Japanese };

HanForms hanFormsOf(const QLocale &locale)
{
    if (locale.language() == QLocale::Japanese)
        return HanForms::Japanese;
    if (locale.language() != QLocale::Chinese)
        return HanForms::None;
    if (locale.script() != QLocale::TraditionalHanScript)
        return HanForms::Simplified;
    const bool hongKong = locale.territory() == QLocale::HongKong || locale.territory() == QLocale::Macau;
    return hongKong ? HanForms::HongKong : HanForms::Traditional;
}

// The first of the families that is installed; empty for none.
QString firstInstalled(std::initializer_list<const char *> families)
{
    for (const char *family : families) {
        if (isInstalled(QLatin1String(family)))
            return QLatin1String(family);
    }
    return {};
}

// Noto Sans CJK (fonts-noto-cjk) in each language's forms, else the
// language's own font on Windows. Each is looked up once.
QString hanFamilyOf(HanForms forms)
{
    switch (forms) {
    case HanForms::Simplified: {
        static const QString family = firstInstalled({"Noto Sans CJK SC", "Microsoft YaHei UI"});
        return family;
    }
    case HanForms::Traditional: {
        static const QString family = firstInstalled({"Noto Sans CJK TC", "Microsoft JhengHei UI"});
        return family;
    }
    case HanForms::HongKong: {
        static const QString family = firstInstalled({"Noto Sans CJK HK", "Noto Sans CJK TC", "Microsoft JhengHei UI"});
        return family;
    }
    case HanForms::Japanese: {
        static const QString family = firstInstalled({"Noto Sans CJK JP", "Yu Gothic UI", "Meiryo UI"});
        return family;
    }
    case HanForms::None:
        break;
    }
    return {};
}

// The font with the CJK family in the reader's forms after its own, where
// the program speaks Chinese or Japanese; otherwise the font as it is.
QFont withHanForms(const QFont &font)
{
    // Qt falls back on a font for Han characters by script alone, and on
    // Linux the desktop's locale, not the program's language, picks it: a
    // Chinese reader could get Japanese forms. The reader's own come first.
    const QString family = hanFamilyOf(hanFormsOf(QLocale()));
    QStringList families = font.families().isEmpty() ? QStringList{font.family()} : font.families();
    if (family.isEmpty() || families.contains(family))
        return font;
    families.insert(1, family);
    QFont withFamily = font;
    withFamily.setFamilies(families);
    return withFamily;
}

} // namespace

FallbacksAfterFirstPaint::FallbacksAfterFirstPaint(QWidget *window)
{
    if (!designedFontsWriteTheLanguage())
        return;
    fallbacksLater() = true;
    // It waits for the window to be shown, which comes after it is made.
    new FirstPaintWatcher(window);
}

FallbacksAfterFirstPaint::~FallbacksAfterFirstPaint()
{
    fallbacksLater() = false;
}

void preferHanFormsInDesktopFont()
{
    const QString family = hanFamilyOf(hanFormsOf(QLocale()));
    if (!family.isEmpty())
        QFont::insertSubstitution(QApplication::font().family(), family);
}

QFont verdana(double pointSize, FontStyles styles)
{
    static const QString family = familyOrStandIn("Verdana", "DejaVu Sans");
    QFont font = withHanForms(withDevanagari(family));
    font.setPointSizeF(pointSize);
    font.setBold(styles.testFlag(FontStyle::Bold));
    font.setItalic(false);
    font.setUnderline(styles.testFlag(FontStyle::Underline));
    return font;
}

QFont msSansSerif(double pointSize)
{
    static const QString family = familyOrStandIn("MS Sans Serif", "Liberation Sans");
    // Arabic, which neither has, in the other stand-in, as every other text
    // in the window draws it, rather than in whatever the font matching finds.
    QFont font = withHanForms(withDevanagari(family, {arabicStandIn}));
    font.setPointSizeF(pointSize);
    font.setBold(false);
    font.setItalic(false);
    font.setUnderline(false);
    return font;
}

void setTextColour(QWidget *widget, const QColor &colour, QPalette::ColorRole role)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, colour);
    palette.setColor(QPalette::Inactive, role, colour);
    widget->setPalette(palette);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTabChain(const QWidgetList &chain)
{
    for (qsizetype i = 1; i < chain.size(); ++i)
        QWidget::setTabOrder(chain.at(i - 1), chain.at(i));
}

void growToFit(QLabel *label)
{
    QRect geometry = label->geometry();
    if (label->wordWrap()) {
        geometry.setHeight(qMax(geometry.height(), label->heightForWidth(geometry.width())));
    } else {
        const int width = qMax(geometry.width(), label->sizeHint().width());
        const QWidget *parent = label->parentWidget();
        if (label->isRightToLeft()) {
            // Mirrored: it grows to the left, or rightwards where the window begins.
            geometry.setLeft(geometry.right() + 1 - width);
            if (parent && geometry.left() < 0)
                geometry.moveLeft(qMin(0, parent->width() - width));
        } else {
            geometry.setWidth(width);
            if (parent && geometry.right() >= parent->width())
                geometry.moveRight(qMax(geometry.width() - 1, parent->width() - 1));
        }
    }
    label->setGeometry(geometry);
}

namespace {

bool hasCjk(const QString &text)
{
    return std::any_of(text.cbegin(), text.cend(), [](QChar character) {
        const QChar::Script script = character.script();
        return script == QChar::Script_Han || script == QChar::Script_Hiragana || script == QChar::Script_Katakana
            || script == QChar::Script_Hangul;
    });
}

// What a control shows, where it shows a text of its own.
QString textOf(const QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const FrameBox *>(widget))
        return frame->title();
    if (const auto *view = qobject_cast<const QPlainTextEdit *>(widget))
        return view->toPlainText();
    return {};
}

// A Chinese or Japanese text in the CJK font first of all: quotation marks
// and the other punctuation the Latin fonts have too would otherwise come
// from those, half-width and cramped among full-width characters. Texts in
// Latin letters alone, a name or the program's, keep the designed fonts.
void drawCjkTextsInTheirFont(QWidget *window)
{
    const QString family = hanFamilyOf(hanFormsOf(QLocale()));
    if (family.isEmpty())
        return;
    const QList<QWidget *> widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!hasCjk(textOf(widget)))
            continue;
        QFont font = widget->font();
        QStringList families = font.families();
        families.removeAll(family);
        families.prepend(family);
        font.setFamilies(families);
        widget->setFont(font);
    }
}

} // namespace

void fitCjkTexts(QWidget *window)
{
    drawCjkTextsInTheirFont(window);
    const QList<QLabel *> labels = window->findChildren<QLabel *>();
    for (QLabel *label : labels) {
        if (!hasCjk(label->text()))
            continue;
        QRect geometry = label->geometry();
        const int needed = label->wordWrap() ? label->heightForWidth(geometry.width()) : label->sizeHint().height();
        if (const int missing = needed - geometry.height(); missing > 0) {
            const bool centred = label->alignment().testFlag(Qt::AlignVCenter);
            geometry.adjust(0, centred ? -missing / 2 : 0, 0, centred ? missing - missing / 2 : missing);
        }
        // The lines inside the parent, where they can be seen.
        if (const QWidget *parent = label->parentWidget(); parent && geometry.top() + needed > parent->height())
            geometry.moveTop(parent->height() - needed);
        geometry.moveTop(qMax(0, geometry.top()));
        label->setGeometry(geometry);
    }
}

QPalette designPalette()
{
    const QColor face(240, 240, 240);
    const QColor shadow(160, 160, 160);
    const QColor greyText(109, 109, 109);
    QPalette palette;
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::Window, face},
        {QPalette::WindowText, Qt::black},
        {QPalette::Base, Qt::white},
        {QPalette::AlternateBase, QColor(246, 246, 246)},
        {QPalette::Text, Qt::black},
        {QPalette::PlaceholderText, greyText},
        {QPalette::Button, face},
        {QPalette::ButtonText, Qt::black},
        {QPalette::BrightText, Qt::white},
        {QPalette::Light, Qt::white},
        {QPalette::Midlight, QColor(227, 227, 227)},
        {QPalette::Mid, shadow},
        {QPalette::Dark, shadow},
        {QPalette::Shadow, QColor(105, 105, 105)},
        {QPalette::Highlight, QColor(0, 120, 215)},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::Link, offerBlue()},
        {QPalette::LinkVisited, QColor(128, 0, 128)},
        {QPalette::ToolTipBase, QColor(255, 255, 225)},
        {QPalette::ToolTipText, Qt::black},
    };
    for (const auto &[role, colour] : colours)
        palette.setColor(role, colour);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyText);
    // Every role of every group set, those the table leaves at Qt's defaults
    // too: a window given this palette takes nothing from the theme's, and
    // Qt hands it on to a control as it is rather than as a merged copy.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            const auto colourRole = static_cast<QPalette::ColorRole>(role);
            palette.setBrush(group, colourRole, palette.brush(group, colourRole));
        }
    }
    return palette;
}

namespace {

QPalette readingPalette()
{
    QPalette palette = designPalette();
    const QColor blue = readingBlue();
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        palette.setColor(role, blue);
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, Qt::white);
        palette.setColor(group, QPalette::Text, Qt::white);
    }
    // A greyed-out caption that can still be read on the light blue.
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(88, 96, 112));
    return palette;
}

} // namespace

namespace {

// Gives every control of a window the window's own palette once they all
// exist. Left to inherit it, each control would get a copy of its own, and
// the style, which caches its drawings by palette copy, would cache them
// anew for every window opened.
class PaletteSharer final : public QObject
{
    Q_OBJECT
public:
    explicit PaletteSharer(QWidget *window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Polish) {
            auto *window = static_cast<QWidget *>(watched);
            const QList<QWidget *> children = window->findChildren<QWidget *>();
            for (QWidget *child : children) {
                if (!child->isWindow() && !child->testAttribute(Qt::WA_SetPalette))
                    child->setPalette(window->palette());
            }
            window->removeEventFilter(this);
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void paintReadingWindow(QWidget *window)
{
    // One palette for every reading window and every control in it.
    static const QPalette reading = readingPalette();
    window->setPalette(reading);
    window->setAutoFillBackground(true);
    new PaletteSharer(window);
}

} // namespace Look

#include "Look.moc"
