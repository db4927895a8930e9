#pragma once

#include <QDate>

#include <string>
#include <vector>

struct sqlite3;

// An analysis of "All" computed the plainest way that gives the program's rows: statements run
// straight through SQLite, figures summed in a standard hash map, texts written with snprintf.
namespace BareAnalysis {

// One line as the program's Analysis list holds it.
struct Row {
    std::string id, name, type, figure, priority, urgent;
    bool operator==(const Row&) const = default;
};

// Where the figures come from: the program's own statement (the kept totals of whole months and
// the entries around them), or one GROUP BY over the entries themselves.
enum class Source { ProgramStatement, GroupBy };

// The GROUP BY of `kind` over the entries and their role links, in the columns of the program's
// statement; summed per item it gives the same figures.
std::string GroupByStatement(int kind);

// The indexes that serve those GROUP BYs best: every column each one reads, in its group order.
const char* GroupByIndexes();

// The rows of analysis `kind` over every entry, `today` being the day the averages count to.
std::vector<Row> Run(sqlite3* db, int kind, Source source, const QDate& today);

}  // namespace BareAnalysis
