/*
 * Turns the text of --period into a CPeriod, from one of five words or from a range of days.
 * MakePeriodOption() defines the option, ReadPeriodOption() reads its value, and PeriodUsage()
 * words the refusal when that returns false.
 */
#include "app/cli/PeriodOption.h"

#include "data/model/CPeriod.h"

#include <QCoreApplication>
#include <QDate>
#include <QRegularExpression>

namespace {

// A range's end: empty (open), or a day such as 2026-12-25.
bool ReadDay(const QString& text, bool& enabled, QDateTime& day) {
    static const QRegularExpression isoDay(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
    enabled = !text.isEmpty();
    if (!enabled)
        return true;
    const QDate date = QDate::fromString(text, Qt::ISODate);
    day = date.startOfDay();
    // The pattern settles the form and isValid() the calendar: 2026-02-30 has the right form but
    // is no day.
    return isoDay.match(text).hasMatch() && date.isValid();
}

}  // namespace

// Sets `period` only when the whole text is good; on false it is left as it came.
bool ReadPeriodOption(const QString& text, CPeriod& period) {
    static const struct {
        const char* word;
        int command;
    } kWords[] = {{"week", ID_PERIOD_WEEK},
                  {"month", ID_PERIOD_MONTH},
                  {"3months", ID_PERIOD_3MONTHS},
                  {"year", ID_PERIOD_YEAR},
                  {"all", ID_PERIOD_ALL}};
    for (const auto& word : kWords) {
        if (text == QLatin1String(word.word)) {
            period.SetCommand(word.command);
            return true;
        }
    }
    // For `2026-01-01..` the dots are at 10, the left part is the day, and mid(12) is empty, so
    // the end stays open. A bare `..` is open on both sides.
    const qsizetype dots = text.indexOf(QStringLiteral(".."));
    if (dots < 0)
        return false;
    bool fromEnabled = false;
    bool toEnabled = false;
    QDateTime from;
    QDateTime to;
    if (!ReadDay(text.left(dots), fromEnabled, from) || !ReadDay(text.mid(dots + 2), toEnabled, to))
        return false;
    period.SetRange(fromEnabled, from, toEnabled, to);
    return true;
}

QString PeriodUsage(const QString& text) {
    return QCoreApplication::translate("CommandLine",
                                       "Not a period: %1 (week, month, 3months, year, all, or FROM..TO with "
                                       "days as YYYY-MM-DD).")
        .arg(text);
}

// Its default value is one of the words above, so leaving the option out needs no case of its own.
QCommandLineOption MakePeriodOption() {
    return QCommandLineOption(QStringLiteral("period"),
                              QCoreApplication::translate(
                                  "CommandLine",
                                  "The entries of week (Sunday to Saturday), month, 3months, year, all (the "
                                  "default), or FROM..TO, days as YYYY-MM-DD, either may be left out."),
                              QCoreApplication::translate("CommandLine", "PERIOD"), QStringLiteral("all"));
}
