#include "PlatformTitleFont.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace Platform {

namespace {

// gsettings answers at once; one that does not is given up on, and the
// message box is sized without the desktop's font.
constexpr int gsettingsMilliseconds = 1000;

bool desktopIs(const QString &name)
{
    // A list such as "ubuntu:GNOME".
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'));
    return desktops.contains(name, Qt::CaseInsensitive);
}

// The folders configuration is read from, the user's first.
QStringList configFolders()
{
    QString home = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (home.isEmpty())
        home = QDir::homePath() + QStringLiteral("/.config");
    QString system = qEnvironmentVariable("XDG_CONFIG_DIRS");
    if (system.isEmpty())
        system = QStringLiteral("/etc/xdg");
    QStringList folders{home};
    folders += system.split(QLatin1Char(':'), Qt::SkipEmptyParts);
    return folders;
}

// A value of a KDE configuration file, where the file has it: its group
// "[group]", the key with any flag or language after it ("key[$e]") and the
// value after "=".
std::optional<QString> kdeValue(const QString &path, QLatin1String group, QLatin1String key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    bool inGroup = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1Char('[') + group + QLatin1Char(']');
            continue;
        }
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (!inGroup || equals < 0)
            continue;
        const QString name = line.left(equals).section(QLatin1Char('['), 0, 0).trimmed();
        if (name == key)
            return line.mid(equals + 1).trimmed();
    }
    return std::nullopt;
}

// KDE's title font, "[WM] activeFont" of kdeglobals: the user's where set,
// else the system's.
std::optional<QFont> kdeTitleFont()
{
    const QStringList folders = configFolders();
    for (const QString &folder : folders) {
        const auto value = kdeValue(folder + QStringLiteral("/kdeglobals"), QLatin1String("WM"),
                                    QLatin1String("activeFont"));
        QFont font;
        if (value && font.fromString(*value))
            return font;
    }
    return std::nullopt;
}

// A GNOME setting as gsettings prints it, its quotes taken off a string.
// Asked of the gsettings command, which reads it as GNOME does, so the
// program itself needs none of GNOME's libraries.
std::optional<QString> gnomeSetting(const QString &schema, const QString &key)
{
    const QString gsettings = QStandardPaths::findExecutable(QStringLiteral("gsettings"));
    if (gsettings.isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(gsettings, {QStringLiteral("get"), schema, key}, QIODevice::ReadOnly);
    if (!process.waitForFinished(gsettingsMilliseconds)) {
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    QString value = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('\'') || value.front() == QLatin1Char('"'))
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return value;
}

// The style words a font description may end in, and what each sets.
struct StyleWord {
    const char *word;
    int weight; // 0: leaves the weight
    bool italic;
};

constexpr StyleWord styleWords[] = {
    {"thin", QFont::Thin, false},
    {"ultra-light", QFont::ExtraLight, false},
    {"extra-light", QFont::ExtraLight, false},
    {"light", QFont::Light, false},
    {"semi-light", QFont::Light, false},
    {"demi-light", QFont::Light, false},
    {"book", QFont::Normal, false},
    {"regular", QFont::Normal, false},
    {"normal", QFont::Normal, false},
    {"roman", 0, false},
    {"medium", QFont::Medium, false},
    {"semi-bold", QFont::DemiBold, false},
    {"demi-bold", QFont::DemiBold, false},
    {"bold", QFont::Bold, false},
    {"ultra-bold", QFont::ExtraBold, false},
    {"extra-bold", QFont::ExtraBold, false},
    {"heavy", QFont::Black, false},
    {"black", QFont::Black, false},
    {"ultra-heavy", QFont::Black, false},
    {"italic", 0, true},
    {"oblique", 0, true},
    {"small-caps", 0, false},
    {"condensed", 0, false},
    {"semi-condensed", 0, false},
    {"expanded", 0, false},
    {"semi-expanded", 0, false},
};

const StyleWord *styleWord(const QString &word)
{
    for (const StyleWord &style : styleWords) {
        if (word.compare(QLatin1String(style.word), Qt::CaseInsensitive) == 0)
            return &style;
    }
    return nullptr;
}

// A font as GNOME describes it: "Cantarell Bold 11", family, style words and
// a size in points (or "14px").
std::optional<QFont> fromGnomeDescription(const QString &description)
{
    QStringList words = description.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (words.isEmpty())
        return std::nullopt;
    QString size = words.takeLast();
    const bool pixels = size.endsWith(QLatin1String("px"));
    if (pixels)
        size.chop(2);
    bool isNumber = false;
    const double value = size.toDouble(&isNumber);
    if (!isNumber || value <= 0)
        return std::nullopt;
    QFont font;
    while (!words.isEmpty()) {
        const StyleWord *style = styleWord(words.constLast());
        if (!style)
            break;
        if (style->weight)
            font.setWeight(QFont::Weight(style->weight));
        if (style->italic)
            font.setItalic(true);
        words.removeLast();
    }
    QStringList families = words.join(QLatin1Char(' ')).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (QString &family : families)
        family = family.trimmed();
    families.removeAll(QString());
    if (families.isEmpty())
        return std::nullopt;
    font.setFamilies(families);
    if (pixels)
        font.setPixelSize(qRound(value));
    else
        font.setPointSizeF(value);
    return font;
}

// GNOME's title font: the title bar's own, or, where the title bar follows
// the desktop's font, that font in bold, as the title bars draw it.
std::optional<QFont> gnomeTitleFont()
{
    const QString preferences = QStringLiteral("org.gnome.desktop.wm.preferences");
    if (gnomeSetting(preferences, QStringLiteral("titlebar-uses-system-font")) != QLatin1String("true")) {
        const auto description = gnomeSetting(preferences, QStringLiteral("titlebar-font"));
        return description ? fromGnomeDescription(*description) : std::nullopt;
    }
    const auto description = gnomeSetting(QStringLiteral("org.gnome.desktop.interface"), QStringLiteral("font-name"));
    auto font = description ? fromGnomeDescription(*description) : std::nullopt;
    if (font)
        font->setBold(true);
    return font;
}

} // namespace

std::optional<QFont> titleBarFont()
{
    if (desktopIs(QStringLiteral("KDE")))
        return kdeTitleFont();
    if (desktopIs(QStringLiteral("GNOME")))
        return gnomeTitleFont();
    return std::nullopt;
}

} // namespace Platform
