/*
 * Computes the lines of one analysis straight through SQLite, as a baseline for timing the
 * program's own analysis. Run finds the day count for averages, picks one of two statements and
 * passes it to Sum, which gathers the figures in hash maps. CLines then walks the item list and
 * looks each item's figures up, so the order of the summed rows does not matter. Both statements
 * share one column layout: item, second key, then the figures that Add reads by position. A change
 * to that layout must reach FigureSums, GroupByStatement, Add and Sum together.
 */
#include "bench/BareAnalysis.h"

#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisQuery.h"
#include "data/AnalysisStatements.h"

#include <cstdio>
#include <sqlite3.h>
#include <unordered_map>

namespace BareAnalysis {

namespace {

// One prepared statement, its `?` marks bound to texts.
class CStatement {
public:
    CStatement(sqlite3* db, const std::string& sql, const QStringList& params = {}) {
        sqlite3_prepare_v2(db, sql.c_str(), int(sql.size()), &m_stmt, nullptr);
        for (int i = 0; i < params.size(); ++i) {
            const QByteArray value = params[i].toUtf8();
            // SQLite counts parameters from 1, hence i + 1. SQLITE_TRANSIENT makes it copy the
            // bytes, which is needed because `value` dies at the end of each pass, before the
            // first Step.
            sqlite3_bind_text(m_stmt, i + 1, value.constData(), int(value.size()), SQLITE_TRANSIENT);
        }
    }
    ~CStatement() { sqlite3_finalize(m_stmt); }
    CStatement(const CStatement&) = delete;
    CStatement& operator=(const CStatement&) = delete;

    // False at the end of the rows and on an error alike, so a loop over Step simply stops in both
    // cases.
    bool Step() { return sqlite3_step(m_stmt) == SQLITE_ROW; }
    int64_t Int(int column) const { return sqlite3_column_int64(m_stmt, column); }
    double Double(int column) const { return sqlite3_column_double(m_stmt, column); }
    std::string Text(int column) const {
        // The text is fetched before its length: sqlite3_column_text may convert the value to
        // UTF-8, and the byte count must be that of the converted text. A NULL column gives a null
        // pointer, returned as an empty string.
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(m_stmt, column));
        return text ? std::string(text, size_t(sqlite3_column_bytes(m_stmt, column))) : std::string();
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
};

// The running totals of one item or one pair. The two weighted sums hold duration times level and
// become means only in Mean; byStatus is indexed by the status number, 0 to 3.
struct Sums {
    int64_t minutes = 0;
    double importanceMinutes = 0;
    double urgencyMinutes = 0;
    int64_t entries = 0;
    int64_t byStatus[4] = {};
};

// The category goes in `item` and the subcategory in `sub`; Sum and Find must build the key in the
// same order.
struct PairKey {
    int64_t item, sub;
    bool operator==(const PairKey&) const = default;
};
struct PairHash {
    size_t operator()(const PairKey& key) const {
        // The factor 31 keeps swapped pairs apart: where the standard hash returns the number
        // itself, {1, 2} gives 33 and {2, 1} gives 63.
        return std::hash<int64_t>()(key.item) * 31 + std::hash<int64_t>()(key.sub);
    }
};

CountedItems ItemsOf(const AnalysisKindRow& kind) {
    return CountedItemsOf(kind.subject);
}

// Chooses which columns are summed after the two keys. Every figure other than priority and status
// is built from minutes alone.
EntryFigures FiguresOf(const AnalysisKindRow& kind) {
    switch (kind.figure) {
        case AnalysisFigure::Priority:
            return EntryFigures::Levels;
        case AnalysisFigure::Status:
            return EntryFigures::Status;
        default:
            return EntryFigures::Minutes;
    }
}

std::string Printed(const char* format, auto... values) {
    // Text longer than 63 characters would be cut by snprintf, which is ample for the numbers and
    // short labels printed here.
    char text[64];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// Writes hours and minutes with the minutes padded by a space, not a zero: 65 gives "1: 5" and
// -130 gives "-2:10".
std::string MinutesText(int64_t minutes) {
    // The sign is removed in unsigned arithmetic, because negating the lowest int64_t value as a
    // signed number would overflow.
    const uint64_t magnitude = minutes < 0 ? 0 - uint64_t(minutes) : uint64_t(minutes);
    return (minutes < 0 ? "-" : "") +
           Printed("%llu:%2llu", (unsigned long long)(magnitude / 60), (unsigned long long)(magnitude % 60));
}

// A name of "~" is shown as an empty text; other names pass unchanged.
std::string Shown(const std::string& name) {
    return name == "~" ? std::string() : name;
}

// The figures of one run, summed by item and by category and subcategory.
struct Figures {
    std::unordered_map<int64_t, Sums> items;
    std::unordered_map<PairKey, Sums, PairHash> pairs;
    int64_t levels[2][5] = {};  // minutes by importance, by urgency
};

// Adds one result row to the totals. Columns 0 and 1 are the keys, so the figures start at column
// 2: the entry count and four status counts, or the minutes followed by the two weighted sums when
// levels are asked for.
void Add(Sums& sums, const CStatement& row, EntryFigures figures) {
    if (figures == EntryFigures::Status) {
        sums.entries += row.Int(2);
        for (int status = 0; status < 4; ++status) sums.byStatus[status] += row.Int(3 + status);
        return;
    }
    sums.minutes += row.Int(2);
    if (figures == EntryFigures::Levels) {
        sums.importanceMinutes += row.Double(3);
        sums.urgencyMinutes += row.Double(4);
    }
}

// Adds rows up rather than storing them, so a statement may return several rows for one item, in
// any order.
Figures Sum(sqlite3* db, const std::string& sql, const QStringList& params, CountedItems items,
            EntryFigures figures) {
    Figures sums;
    CStatement row(db, sql, params);
    while (row.Step()) {
        const int64_t item = row.Int(0);
        const int64_t sub = row.Int(1);
        // Here the two keys are an importance and an urgency, and the row's minutes count once
        // under each. A row of 2, 4, 30 adds 30 to levels[0][1] and to levels[1][3]. Levels
        // outside 1 to 5 are ignored, which also keeps the index within the array.
        if (items == CountedItems::Levels) {
            if (item >= 1 && item <= 5)
                sums.levels[0][item - 1] += row.Int(2);
            if (sub >= 1 && sub <= 5)
                sums.levels[1][sub - 1] += row.Int(2);
            continue;
        }
        // A missing key starts as zeroed Sums. For categories the row counts twice, in the
        // category's total and in its pair, so a category line covers all its subcategories.
        Add(sums.items[item], row, figures);
        if (items == CountedItems::Categories)
            Add(sums.pairs[{item, sub}], row, figures);
    }
    return sums;
}

// Find returns a reference, so the zero figures of an item without entries need an object that
// outlives the call.
const Sums kNone;

// A negative parent looks up a whole item; otherwise `item` is a subcategory within the category
// `parent`. Nothing is inserted for a missing key, and the caller gets zeros, so items without
// entries are still listed.
const Sums& Find(const Figures& figures, int64_t item, int64_t parent) {
    if (parent < 0) {
        const auto found = figures.items.find(item);
        return found == figures.items.end() ? kNone : found->second;
    }
    const auto found = figures.pairs.find({parent, item});
    return found == figures.pairs.end() ? kNone : found->second;
}

// The mean level weighted by minutes: 60 minutes at level 3 and 30 at level 1 give 210 / 90,
// printed "2.33". No minutes give an empty text instead of a division by zero. The division is
// done in float, and doing it in double could round the last digit differently.
std::string Mean(double weighted, int64_t minutes) {
    return minutes == 0 ? std::string() : Printed("%#.2f", double(float(weighted) / float(minutes)));
}

// The lines of one analysis run: what the program's basic and advanced analyses write.
class CLines {
public:
    // Keeps references to `kind` and `figures`, so both must outlive this object. `days` divides
    // the minutes and must not be 0.
    CLines(sqlite3* db, const AnalysisKindRow& kind, const Figures& figures, int64_t days)
        : m_db(db), m_kind(kind), m_figures(figures), m_days(days) {}

    // Can be called once per object, since it moves the collected rows out.
    std::vector<Row> Lines() {
        if (ItemsOf(m_kind) == CountedItems::Levels)
            return LevelLines();
        if (m_kind.ByCategory()) {
            // The subcategories are read first, because ItemLines looks them up while the items
            // are still being stepped through. They are grouped by the category in column 3 and
            // keep the query's order within it.
            CStatement sub(m_db, SubcategoriesQuery().toStdString());
            while (sub.Step())
                m_subcategories[sub.Int(3)].push_back({sub.Text(0), Shown(sub.Text(1)), sub.Text(2)});
        }
        CStatement item(m_db, CountedItemsQuery(ItemsOf(m_kind), FiguresOf(m_kind)).toStdString());
        while (item.Step()) ItemLines(item.Text(0), Shown(item.Text(1)), item.Text(2));
        return std::move(m_rows);
    }

private:
    // Writes five lines whatever was summed; a level without entries shows zero minutes.
    std::vector<Row> LevelLines() {
        const bool importance = m_kind.subject == AnalysisSubject::Importance;
        for (int level = 1; level <= 5; ++level)
            m_rows.push_back({std::to_string(level),
                              Printed(importance ? "Important level %d" : "Urgent level %d", level), "",
                              MinutesText(m_figures.levels[importance ? 0 : 1][level - 1] / m_days), "", ""});
        return std::move(m_rows);
    }

    // Writes an item's line, then the lines beneath it. The type is "0" for an item that can have
    // lines beneath it, "1" for a subcategory and "2" for a status; other items leave it empty.
    void ItemLines(const std::string& id, const std::string& name, const std::string& priority) {
        const bool byCategory = m_kind.ByCategory();
        const Sums& sums = Find(m_figures, std::stoll(id), -1);
        const std::string type = byCategory || m_kind.figure == AnalysisFigure::Status ? "0" : "";
        m_rows.push_back({id, name, type, "", "", ""});
        // A category counted by status that has no entries stops here, so its subcategories are
        // not listed. For other items Figure has already added all that belongs beneath them.
        if (!Figure(m_rows.back(), sums, priority, -1) || !byCategory)
            return;
        const auto subcategories = m_subcategories.find(std::stoll(id));
        if (subcategories == m_subcategories.end())
            return;
        for (const Subcategory& sub : subcategories->second) {
            m_rows.push_back({sub.id, "  - " + sub.name, "1", "", "", ""});
            Figure(m_rows.back(), Find(m_figures, std::stoll(sub.id), std::stoll(id)), sub.priority,
                   std::stoll(id));
        }
    }

    // Fills the line's figures and adds its status lines; false when a count by status has no
    // entries to break down.
    bool Figure(Row& line, const Sums& sums, const std::string& priority, int64_t parent) {
        switch (m_kind.figure) {
            case AnalysisFigure::Total:
            case AnalysisFigure::Average:
                // `m_days` is 1 except for averages, so totals pass unchanged. The division drops
                // the fraction: 1000 minutes over 7 days are 142, shown as "2:22".
                line.figure = MinutesText(sums.minutes / m_days);
                return true;
            case AnalysisFigure::Priority:
                line.priority = priority;
                line.figure = Mean(sums.importanceMinutes, sums.minutes);
                line.urgent = Mean(sums.urgencyMinutes, sums.minutes);
                return true;
            case AnalysisFigure::Status:
            case AnalysisFigure::Trend:  // the trends and the targets have a benchmark of their own
            case AnalysisFigure::Target:
                break;
        }
        static const char* const names[] = {"N/A", "Completed", "In process", "Failed"};
        line.figure = std::to_string(sums.entries);
        if (sums.entries == 0)
            return false;
        if (m_kind.ByCategory() && parent < 0)
            return true;  // the status lines are the subcategories'
        // Copied because `line` refers into m_rows, and the push_back below may move the rows and
        // leave that reference dangling. For the same reason the line's figure is set before the
        // loop.
        const std::string id = line.id;
        for (int status = 0; status < 4; ++status) {
            // Only statuses that occur get a line: 5 entries with counts 2, 3, 0, 0 give "N/A"
            // with 2 and "Completed" with 3.
            if (sums.byStatus[status] > 0)
                m_rows.push_back({id, (parent < 0 ? "  - " : "      + ") + std::string(names[status]), "2",
                                  std::to_string(sums.byStatus[status]), "", ""});
        }
        return true;
    }

    struct Subcategory {
        std::string id, name, priority;
    };

    sqlite3* m_db;
    const AnalysisKindRow& m_kind;
    const Figures& m_figures;
    int64_t m_days;
    std::unordered_map<int64_t, std::vector<Subcategory>> m_subcategories;  // by category
    std::vector<Row> m_rows;
};

// The days from the earliest entry to `today`, both counted.
int64_t DaysToToday(sqlite3* db, const QDate& today) {
    CStatement first(db, EntryDaysQuery().toStdString());
    if (!first.Step())
        return 0;
    // The 1 counts the first day itself: an earliest entry on the 10th and today on the 12th give
    // 3. An earliest entry after today gives 0 or less, on which Run returns no lines.
    return QDate::fromString(QString::fromStdString(first.Text(0)), Qt::ISODate).daysTo(today) + 1;
}

// The order of these columns is the one Add reads. A comparison such as Status = 1 is 1 or 0 in
// SQLite, so its sum counts the matching entries.
const char* FigureSums(EntryFigures figures) {
    switch (figures) {
        case EntryFigures::Minutes:
            return "SUM(Duration)";
        case EntryFigures::Levels:
            return "SUM(Duration), SUM(Duration * Importance), SUM(Duration * Urgency)";
        default:
            return "COUNT(*), SUM(Status = 0), SUM(Status = 1), SUM(Status = 2), SUM(Status = 3)";
    }
}

}  // namespace

// Roles and people have no second key, so a constant 0 fills its column and the figures stay at
// column 2. The join counts an entry once for each role linked to it.
std::string GroupByStatement(int kind) {
    const AnalysisKindRow& row = AnalysisKindOf(kind);
    const std::string sums = FigureSums(FiguresOf(row));
    switch (ItemsOf(row)) {
        case CountedItems::Roles:
            return "SELECT RoleTime.Role, 0, " + sums +
                   " FROM RoleTime INNER JOIN TimeRegister ON RoleTime.TimeRegister = TimeRegister.ID GROUP "
                   "BY "
                   "RoleTime.Role";
        case CountedItems::People:
            return "SELECT People, 0, " + sums + " FROM TimeRegister GROUP BY People";
        case CountedItems::Categories:
            return "SELECT Category, Subcategory, " + sums +
                   " FROM TimeRegister GROUP BY Category, Subcategory";
        default:
            return "SELECT Importance, Urgency, " + sums + " FROM TimeRegister GROUP BY Importance, Urgency";
    }
}

// Several statements in one string, to be run with sqlite3_exec; preparing it would compile only
// the first. ANALYZE comes last so that the planner's statistics cover the new indexes.
const char* GroupByIndexes() {
    return "CREATE INDEX IF NOT EXISTS BenchByPeople ON TimeRegister (People, Duration, Importance, Urgency, "
           "Status);"
           "CREATE INDEX IF NOT EXISTS BenchByCategory ON TimeRegister (Category, Subcategory, Duration, "
           "Importance, Urgency, Status);"
           "CREATE INDEX IF NOT EXISTS BenchByLevels ON TimeRegister (Importance, Urgency, Duration);"
           "CREATE INDEX IF NOT EXISTS BenchFigures ON TimeRegister (ID, Duration, Importance, Urgency, "
           "Status);"
           "CREATE INDEX IF NOT EXISTS BenchByRole ON RoleTime (Role, TimeRegister);"
           "ANALYZE;";
}

std::vector<Row> Run(sqlite3* db, int kind, Source source, const QDate& today) {
    const AnalysisKindRow& row = AnalysisKindOf(kind);
    // Averages divide by the days up to today and other kinds by 1. Leaving at 0 or fewer days
    // also keeps CLines from dividing by zero.
    const int64_t days = row.IsAverage() ? DaysToToday(db, today) : 1;
    if (days <= 0)
        return {};
    const BoundQuery program = EntryFiguresQuery(ItemsOf(row), FiguresOf(row), EntryDays(), true);
    const Figures figures =
        source == Source::ProgramStatement
            ? Sum(db, program.sql.toStdString(), program.params, ItemsOf(row), FiguresOf(row))
            : Sum(db, GroupByStatement(kind), {}, ItemsOf(row), FiguresOf(row));
    return CLines(db, row, figures, days).Lines();
}

}  // namespace BareAnalysis
