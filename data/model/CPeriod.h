#pragma once

#include "data/EntryDays.h"

#include <QDateTime>
#include <QString>

// Commands of the period menu.
enum PeriodCommand {
    ID_PERIOD_WEEK = 32784,
    ID_PERIOD_MONTH = 32785,
    ID_PERIOD_3MONTHS = 32786,
    ID_PERIOD_YEAR = 32787,
    ID_PERIOD_RANGE = 32788,
    ID_PERIOD_ALL = 32789,
};

// The period the time-entry lists and the analyses are limited to, and the condition on
// TimeRegister.OccurTime it stands for. The relative periods are computed from the given
// current time at each use, so a program left open overnight follows the calendar; a range
// keeps its dates.
class CPeriod {
public:
    CPeriod() = default;

    int Command() const { return m_command; }
    QString Label() const { return LabelOf(m_command); }
    static QString LabelOf(int command);

    // Any of the commands but ID_PERIOD_RANGE, which SetRange chooses.
    void SetCommand(int command);
    void SetRange(bool fromEnabled, const QDateTime& from, bool toEnabled, const QDateTime& to);

    bool RangeFromEnabled() const { return m_fromEnabled; }
    bool RangeToEnabled() const { return m_toEnabled; }
    QDateTime RangeFrom() const { return m_from; }
    QDateTime RangeTo() const { return m_to; }
    // Both range dates, enabled or not (the view sets them to the current time when it is created).
    void SetRangeDates(const QDateTime& from, const QDateTime& to);

    // The days of the period at `now`.
    EntryDays Days(const QDateTime& now) const;
    // " WHERE TimeRegister.OccurTime ..." for the period at `now`, or empty when every row passes.
    QString Condition(const QDateTime& now) const;

private:
    int m_command = ID_PERIOD_WEEK;
    bool m_fromEnabled = false;
    bool m_toEnabled = false;
    QDateTime m_from;
    QDateTime m_to;
};
