#include "UpdateReminder.h"

#include "Browser.h"
#include "Clock.h"
#include "SettingsStore.h"
#include "WebPages.h"

#include <QString>

std::optional<QDate> UpdateReminder::parseStoredDate(const std::optional<QString> &stored)
{
    if (!stored)
        return std::nullopt;
    const QDate date = QDate::fromString(stored->trimmed(), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

UpdateReminder::Decision UpdateReminder::decide(std::optional<QDate> stored, QDate today)
{
    if (!stored)
        return Decision::StoreToday;
    // Whole calendar days: times of day and clock changes play no part.
    const qint64 days = today.daysTo(*stored);
    return qAbs(days) <= intervalDays ? Decision::Nothing : Decision::Ask;
}

QString UpdateReminder::questionText()
{
    // The two sentences on two lines, as the box has always shown them.
    return tr("There maybe an update to this software available\n"
              "Do you want to check for an update?");
}

QString UpdateReminder::settingsKey()
{
    return QStringLiteral("UpdateReminder/LastReminderDate");
}

UpdateReminder::UpdateReminder(Clock &clock, SettingsStore &settings, Browser &browser, Ask ask)
    : m_clock(clock)
    , m_settings(settings)
    , m_browser(browser)
    , m_ask(std::move(ask))
{
}

void UpdateReminder::run()
{
    // Decided earlier in this run: the store is read once, and one that
    // cannot be written is not waited on twice.
    if (m_decidedThisRun)
        return;
    m_decidedThisRun = true;
    const QDate today = m_clock.today();
    const auto stored = parseStoredDate(m_settings.readSetting(settingsKey()));
    const QString todayText = today.toString(Qt::ISODate);

    switch (decide(stored, today)) {
    case Decision::Nothing:
        return;
    case Decision::StoreToday:
        m_settings.writeSetting(settingsKey(), todayText);
        return;
    case Decision::Ask:
        break;
    }
    const bool yes = m_ask(questionText());
    // A store that cannot be written only means the question may come again next start.
    m_settings.writeSetting(settingsKey(), todayText);
    if (yes)
        WebPages::open(m_browser, WebPages::Page::Download);
}
