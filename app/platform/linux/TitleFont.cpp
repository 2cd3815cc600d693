#include "PlatformTitleFont.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>

namespace Platform {

namespace {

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
// else the system's. Read by hand: KDE's platform theme gives it as Qt's
// title-bar font (QApplication::font("QMdiSubWindowTitleBar")), but for Qt 6
// only from Plasma 6 (Debian 13; Debian 12's is for Qt 5), and only where
// it is installed and chosen; this goes when every supported KDE has it.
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

// GNOME's settings, as the desktop's settings portal tells them: read once,
// without waiting, and followed from then on. A box opened before the
// portal answers, or where none does, is sized as on a desktop that tells
// no font.
class GnomeSettings final : public QObject
{
    Q_OBJECT
public:
    explicit GnomeSettings(QObject *parent)
        : QObject(parent)
        , m_bus(QDBusConnection::sessionBus())
    {
        if (!m_bus.isConnected())
            return;
        // The whole message: with a slot taking the value as a QDBusVariant,
        // Qt 6.4's QDBusConnection::connect fails in the program.
        m_bus.connect(QLatin1String(portalService), QLatin1String(portalPath), QLatin1String(settingsInterface),
                      QStringLiteral("SettingChanged"), this, SLOT(settingChanged(QDBusMessage)));
        for (const Setting &setting : settings)
            read(setting, QLatin1String(readOne));
    }

    // The title bar's own font, or, where the title bar follows the
    // desktop's font, that font in bold, as the title bars draw it.
    std::optional<QFont> titleFont() const
    {
        if (!value(usesSystemFont).toBool()) {
            const QVariant description = value(titleBarFontSetting);
            return description.isValid() ? fromGnomeDescription(description.toString()) : std::nullopt;
        }
        const QVariant description = value(interfaceFont);
        auto font = description.isValid() ? fromGnomeDescription(description.toString()) : std::nullopt;
        if (font)
            font->setBold(true);
        return font;
    }

private Q_SLOTS:
    // SettingChanged: the group, the key and the new value.
    void settingChanged(const QDBusMessage &change)
    {
        const QList<QVariant> arguments = change.arguments();
        if (arguments.size() < changeArguments)
            return;
        const QString group = arguments.at(0).toString();
        const QString key = arguments.at(1).toString();
        for (const Setting &setting : settings) {
            if (group == QLatin1String(setting.group) && key == QLatin1String(setting.key))
                m_values.insert(name(setting), unwrapped(arguments.at(2)));
        }
    }

private:
    struct Setting {
        const char *group;
        const char *key;
    };

    static constexpr const char *portalService = "org.freedesktop.portal.Desktop";
    static constexpr const char *portalPath = "/org/freedesktop/portal/desktop";
    static constexpr const char *settingsInterface = "org.freedesktop.portal.Settings";
    // ReadOne is the portal's own way; portals before it (Debian 12's) have
    // only Read.
    static constexpr const char *readOne = "ReadOne";
    static constexpr const char *olderRead = "Read";
    static constexpr const char *unknownMethod = "org.freedesktop.DBus.Error.UnknownMethod";
    static constexpr int changeArguments = 3;

    static constexpr Setting usesSystemFont{"org.gnome.desktop.wm.preferences", "titlebar-uses-system-font"};
    static constexpr Setting titleBarFontSetting{"org.gnome.desktop.wm.preferences", "titlebar-font"};
    static constexpr Setting interfaceFont{"org.gnome.desktop.interface", "font-name"};
    static constexpr Setting settings[] = {usesSystemFont, titleBarFontSetting, interfaceFont};

    static QString name(Setting setting)
    {
        return QLatin1String(setting.group) + QLatin1Char(' ') + QLatin1String(setting.key);
    }

    // Read answers the value inside a variant of its own.
    static QVariant unwrapped(QVariant value)
    {
        while (value.metaType() == QMetaType::fromType<QDBusVariant>())
            value = qvariant_cast<QDBusVariant>(value).variant();
        return value;
    }

    QVariant value(Setting setting) const { return m_values.value(name(setting)); }

    void read(Setting setting, const QString &method)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(QLatin1String(portalService), QLatin1String(portalPath),
                                                           QLatin1String(settingsInterface), method);
        call << QLatin1String(setting.group) << QLatin1String(setting.key);
        auto *answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
        connect(answer, &QDBusPendingCallWatcher::finished, this, [this, setting, method, answer] {
            answer->deleteLater();
            const QDBusMessage reply = answer->reply();
            if (reply.type() == QDBusMessage::ErrorMessage) {
                if (method == QLatin1String(readOne) && reply.errorName() == QLatin1String(unknownMethod))
                    read(setting, QLatin1String(olderRead));
                return;
            }
            // A change told meanwhile is newer than this answer.
            if (!reply.arguments().isEmpty() && !m_values.contains(name(setting)))
                m_values.insert(name(setting), unwrapped(reply.arguments().constFirst()));
        });
    }

    QDBusConnection m_bus;
    QHash<QString, QVariant> m_values;
};

QPointer<GnomeSettings> &gnomeSettings()
{
    static QPointer<GnomeSettings> settings;
    return settings;
}

} // namespace

void followTitleBarFont()
{
    delete gnomeSettings();
    // KDE's settings are read from their file each time; GNOME's are asked
    // of a service.
    if (desktopIs(QStringLiteral("GNOME")) && QCoreApplication::instance())
        gnomeSettings() = new GnomeSettings(QCoreApplication::instance());
}

std::optional<QFont> titleBarFont()
{
    if (desktopIs(QStringLiteral("KDE")))
        return kdeTitleFont();
    if (desktopIs(QStringLiteral("GNOME")) && gnomeSettings())
        return gnomeSettings()->titleFont();
    return std::nullopt;
}

} // namespace Platform

#include "TitleFont.moc"
