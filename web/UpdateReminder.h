#pragma once

#include <QCoreApplication>
#include <QDate>

#include <functional>
#include <optional>

class Browser;
class Clock;
class QString;
class SettingsStore;

// Asks at most once every fifteen days whether to look for an update.
class UpdateReminder final
{
    Q_DECLARE_TR_FUNCTIONS(UpdateReminder)

public:
    enum class Decision {
        StoreToday, // nothing usable stored: store today, ask nothing
        Nothing,    // asked or first run within 14 days either way
        Ask
    };

    static constexpr int intervalDays = 14;

    // The stored text as a date: ISO "yyyy-MM-dd" only, nullopt otherwise.
    static std::optional<QDate> parseStoredDate(const std::optional<QString> &stored);
    static Decision decide(std::optional<QDate> stored, QDate today);
    static QString questionText();
    static QString settingsKey();

    // Puts the question to the user on no window, Yes the default, and
    // answers whether they said Yes.
    using Ask = std::function<bool(const QString &question)>;

    UpdateReminder(Clock &clock, SettingsStore &settings, Browser &browser, Ask ask);

    // One run: read, decide, perhaps ask, store, perhaps open the download
    // page. Reads, asks and stores at most once per process, even when the
    // date cannot be stored.
    void run();

private:
    Clock &m_clock;
    SettingsStore &m_settings;
    Browser &m_browser;
    Ask m_ask;
    bool m_decidedThisRun = false;
};
