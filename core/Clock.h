#pragma once

#include <QtGlobal>

class QDate;

// The calendar, for what depends on the day.
class Clock
{
public:
    Q_DISABLE_COPY_MOVE(Clock)
    virtual ~Clock() = default;

    // The local calendar date.
    virtual QDate today() = 0;

protected:
    Clock() = default;
};
