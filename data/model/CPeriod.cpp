/*
 * Turns the chosen period command into a first and last day, and those days into an SQL condition
 * on the entry time. Days does all the calendar work from the time it is given, and Condition only
 * words its result, so both agree on what a period covers. An invalid date stands for an open
 * side.
 */
#include "data/model/CPeriod.h"

#include "data/ShortDate.h"

#include <QCoreApplication>

namespace {

QString Literal(const QDate& date) {
    return u'#' + ShortDateText(date) + u'#';
}

QDate FirstOfNextMonth(const QDate& today) {
    // Counted from the 1st because addMonths shortens a day the target month lacks: 31 January
    // would give the end of February, not its start.
    return QDate(today.year(), today.month(), 1).addMonths(1);
}

}  // namespace

QString CPeriod::LabelOf(int command) {
    switch (command) {
        case ID_PERIOD_WEEK:
            return QCoreApplication::translate("Kairova", "Current week");
        case ID_PERIOD_MONTH:
            return QCoreApplication::translate("Kairova", "Current month");
        case ID_PERIOD_3MONTHS:
            return QCoreApplication::translate("Kairova", "In 3 months");
        case ID_PERIOD_YEAR:
            return QCoreApplication::translate("Kairova", "Current year");
        case ID_PERIOD_RANGE:
            return QCoreApplication::translate("Kairova", "In range...");
        default:
            return QCoreApplication::translate("Kairova", "All");
    }
}

void CPeriod::SetCommand(int command) {
    // The commands are consecutive numbers, so two comparisons cover them. Anything else leaves
    // the period unchanged.
    if (command >= ID_PERIOD_WEEK && command <= ID_PERIOD_ALL && command != ID_PERIOD_RANGE)
        m_command = command;
}

void CPeriod::SetRange(bool fromEnabled, const QDateTime& from, bool toEnabled, const QDateTime& to) {
    m_command = ID_PERIOD_RANGE;
    m_fromEnabled = fromEnabled;
    m_toEnabled = toEnabled;
    SetRangeDates(from, to);
}

void CPeriod::SetRangeDates(const QDateTime& from, const QDateTime& to) {
    m_from = from;
    m_to = to;
}

EntryDays CPeriod::Days(const QDateTime& now) const {
    const QDate today = now.date();
    switch (m_command) {
        // dayOfWeek() runs from Monday 1 to Sunday 7, and the remainder makes Sunday 0: a
        // Wednesday goes back 3 days, a Sunday none.
        case ID_PERIOD_WEEK: {
            // Sunday to Saturday, both days included.
            const QDate sunday = today.addDays(-(today.dayOfWeek() % 7));
            return {sunday, sunday.addDays(6), true};
        }
        case ID_PERIOD_MONTH:
            return {QDate(today.year(), today.month(), 1), FirstOfNextMonth(today), false};
        case ID_PERIOD_3MONTHS:
            // This month and the two before it: on 15 March the days run from 1 January up to, not
            // including, 1 April.
            return {QDate(today.year(), today.month(), 1).addMonths(-2), FirstOfNextMonth(today), false};
        case ID_PERIOD_YEAR:
            return {QDate(today.year(), 1, 1), QDate(today.year() + 1, 1, 1), false};
        case ID_PERIOD_RANGE:
            // A side that is switched off becomes a null date, which Condition leaves out; its
            // stored date stays for later.
            return {m_fromEnabled ? m_from.date() : QDate(), m_toEnabled ? m_to.date() : QDate(), true};
        default:
            return {};
    }
}

QString CPeriod::Condition(const QDateTime& now) const {
    const EntryDays days = Days(now);
    QStringList parts;
    if (days.from.isValid())
        parts << QStringLiteral("TimeRegister.OccurTime >= ") + Literal(days.from);
    if (days.to.isValid())
        parts << QStringLiteral("TimeRegister.OccurTime ") + QLatin1String(days.toIncluded ? "<= " : "< ") +
                     Literal(days.to);
    // The leading space lets the text follow a table name directly.
    return parts.isEmpty() ? QString() : QStringLiteral(" WHERE ") + parts.join(QStringLiteral(" AND "));
}
