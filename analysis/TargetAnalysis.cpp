/*
 * Builds the list that sets the time done in the current week or month against each item's target.
 * For each kind of item it collects the targets, sums the minutes of both periods, and adds a
 * heading followed by one line per item. The caller's `now` is passed down to every query, so all
 * lines refer to the same moment.
 */
#include "analysis/TargetAnalysis.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "analysis/AnalysisText.h"
#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Targets.h"
#include "data/model/CPeriod.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// The kinds of item with targets, in the order the list shows them.
struct TargetTable {
    const char* table;
    // Only marked for translation here; the text is translated when the heading line is made.
    const char* heading;
    CountedItems items;
};
const TargetTable kTables[] = {
    {"Role", QT_TRANSLATE_NOOP("Kairova", "Roles"), CountedItems::Roles},
    {"People", QT_TRANSLATE_NOOP("Kairova", "People"), CountedItems::People},
    {"Category", QT_TRANSLATE_NOOP("Kairova", "Categories"), CountedItems::Categories},
};

// The row colours of the status colours: done as Completed is not (green), behind as Failed.
constexpr int kDoneStatus = 4;
constexpr int kBehindStatus = 3;

QString TargetText(const Target& target) {
    const char* text = target.per == TargetPer::Week ? QT_TRANSLATE_NOOP("Kairova", "%1 h/week")
                                                     : QT_TRANSLATE_NOOP("Kairova", "%1 h/month");
    return QCoreApplication::translate("Kairova", text).arg(target.hours);
}

// The minutes of each item of `items` in the current week or month.
QHash<qint64, qint64> MinutesOf(CountedItems items, int periodCommand, const QDateTime& now) {
    // The period is set by command and resolved against `now`, so one function serves both the
    // week and the month.
    CPeriod period;
    period.SetCommand(periodCommand);
    QHash<qint64, qint64> minutes;
    ForEachFiguresRow(items, EntryFigures::Minutes, period, now, [&](const AnalysisRecord& record) {
        // A new item starts at 0 here, and further records of the same item add to it.
        qint64& sum = minutes[record.item];
        sum = AddMinutes(sum, record.minutes);
    });
    return minutes;
}

// Works in whole minutes against a goal that must not be 0, as the share divides by it. With 250
// minutes done of a 5 hour target the goal is 300, the balance -50 minutes and the share 83%,
// rounded down.
AnalysisRow TargetLine(qint64 id, const QString& name, const Target& target, qint64 done) {
    const qint64 goal = qint64(target.hours) * 60;
    AnalysisRow line;
    line.id = QString::number(id);
    line.name = SubcategoryLineName(name);
    // The targets' chart draws only lines of type "1", so headings carry "0".
    line.type = QStringLiteral("1");
    line.target = TargetText(target);
    line.targetMinutes = goal;
    line.figure = HoursAndMinutes(done, false);
    line.balance = HoursAndMinutes(done - goal, true);
    line.share = QStringLiteral("%1%").arg(done * 100 / goal);
    // With the setting off the status keeps its default; reaching the goal exactly already counts
    // as done.
    if (AppSettings.alterColor)
        line.status = done >= goal ? kDoneStatus : kBehindStatus;
    return line;
}

// The lines of one kind of item: its heading, then each item with a target.
void AddTableLines(const TargetTable& table, const QDateTime& now, AnalysisResult& result, int& items) {
    struct Targeted {
        qint64 id;
        QString name;
        Target target;
    };
    std::vector<Targeted> targeted;
    CAdoRecordset rs(AppDatabase);
    ListTargets(rs, QLatin1String(table.table), [&](qint64 id, const QString& name, const Target& target) {
        targeted.push_back({id, name, target});
    });
    // A kind without targets gets no heading, and its minutes aren't queried.
    if (targeted.empty())
        return;
    // Both periods are read once for the whole kind, and each item then picks the one its target
    // is set for.
    const QHash<qint64, qint64> week = MinutesOf(table.items, ID_PERIOD_WEEK, now);
    const QHash<qint64, qint64> month = MinutesOf(table.items, ID_PERIOD_MONTH, now);
    AnalysisRow heading;
    heading.name = QCoreApplication::translate("Kairova", table.heading);
    heading.type = QStringLiteral("0");
    result.rows.push_back(std::move(heading));
    for (const Targeted& item : targeted) {
        const QHash<qint64, qint64>& done = item.target.per == TargetPer::Week ? week : month;
        // An item with no time in the period is missing from the hash, and value() then gives 0,
        // so its line still appears.
        result.rows.push_back(TargetLine(item.id, item.name, item.target, done.value(item.id)));
        ++items;
    }
}

}  // namespace

AnalysisResult RunTargetAnalysis(int kind, const QDateTime& now) {
    AnalysisResult result;
    result.columnSet = AnalysisKindOf(kind).columnSet;
    // Counts item lines across all kinds, without the headings, for the count label.
    int items = 0;
    for (const TargetTable& table : kTables) AddTableLines(table, now, result, items);
    result.countLabel = CountLabelText(items);
    return result;
}
