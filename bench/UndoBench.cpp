// On a copy of the 100,000-entry database, in turn with one bare sqlite3 transaction writing the
// same rows: a one-line entry saved as the window saves it (read and stored, recorded for Undo),
// and the undo of deleting a role linked to 2,000 entries through the main view.
#include "app/settings/AppState.h"
#include "bench/CBareConnection.h"
#include "bench/CBenchPrompts.h"
#include "bench/CDatabaseCopy.h"
#include "bench/InTurn.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/EntryLine.h"
#include "data/Identifiers.h"
#include "platform/Prompts.h"
#include "platform/core/Clock.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QStringList>

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int kEntries = 100000;

// The program's connection on `path`, its counters read as at a start.
void UseDatabase(const QString& path) {
    AppDatabase.SetPath(path);
    ResetStartupState();
    ResetLastIds();
    CAdoRecordset rs(AppDatabase);
    LoadLastIds(rs);
}

// The rows one query gives, kept as values, and put back under their own IDs.
class CBareRows {
public:
    CBareRows(sqlite3* db, const QString& table, const QString& condition) : m_db(db), m_table(table) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(
            db, QStringLiteral("SELECT * FROM %1 WHERE %2").arg(table, condition).toUtf8().constData(), -1,
            &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            std::vector<sqlite3_value*> row;
            for (int column = 0; column < sqlite3_column_count(stmt); ++column)
                row.push_back(sqlite3_value_dup(sqlite3_column_value(stmt, column)));
            m_rows.push_back(std::move(row));
        }
        sqlite3_finalize(stmt);
    }
    ~CBareRows() {
        for (const auto& row : m_rows)
            for (sqlite3_value* value : row) sqlite3_value_free(value);
    }
    CBareRows(const CBareRows&) = delete;
    CBareRows& operator=(const CBareRows&) = delete;

    size_t Count() const { return m_rows.size(); }

    // One prepared INSERT for every row, each value bound as it was read.
    bool Insert() const {
        if (m_rows.empty())
            return true;
        QStringList marks;
        for (size_t i = 0; i < m_rows.front().size(); ++i) marks << QStringLiteral("?");
        sqlite3_stmt* stmt = nullptr;
        bool ok = sqlite3_prepare_v2(m_db,
                                     QStringLiteral("INSERT INTO %1 VALUES(%2)")
                                         .arg(m_table, marks.join(u','))
                                         .toUtf8()
                                         .constData(),
                                     -1, &stmt, nullptr) == SQLITE_OK;
        for (const auto& row : m_rows) {
            for (int column = 0; column < int(row.size()); ++column)
                sqlite3_bind_value(stmt, column + 1, row[size_t(column)]);
            ok = ok && sqlite3_step(stmt) == SQLITE_DONE;
            sqlite3_reset(stmt);
        }
        sqlite3_finalize(stmt);
        return ok;
    }

private:
    sqlite3* m_db;
    QString m_table;
    std::vector<std::vector<sqlite3_value*>> m_rows;
};

// The ID of the row of `table` named `name` (and of `parent`), as a save looks a typed name up.
int IdOfName(sqlite3* db, const char* table, const QString& name, int parent = 0) {
    sqlite3_stmt* stmt = nullptr;
    const QString sql =
        QStringLiteral("SELECT ID FROM %1 WHERE Name = ?%2")
            .arg(QLatin1String(table), parent ? QStringLiteral(" AND Parent = ?") : QString());
    sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
    const QByteArray text = name.toUtf8();
    sqlite3_bind_text(stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
    if (parent)
        sqlite3_bind_int(stmt, 2, parent);
    const int id = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : 0;
    sqlite3_finalize(stmt);
    return id;
}

QString NameOf(CBareConnection& bare, const QString& table, const QString& condition) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(
        bare.Handle(),
        QStringLiteral("SELECT Name FROM %1 WHERE %2").arg(table, condition).toUtf8().constData(), -1, &stmt,
        nullptr);
    const QString name = sqlite3_step(stmt) == SQLITE_ROW
                             ? QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)))
                             : QString();
    sqlite3_finalize(stmt);
    return name;
}

// The names of the line: a role, a person, a category and one of its subcategories of the file.
struct LineNames {
    QString role, person, category, subcategory;
};

// The line's rows in one bare transaction: its four names looked up, then the entry, its link and
// the two counters written.
bool BareLineSave(CBareConnection& bare, const LineNames& names, const QDate& day) {
    sqlite3* db = bare.Handle();
    const int role = IdOfName(db, "Role", names.role);
    const int person = IdOfName(db, "People", names.person);
    const int category = IdOfName(db, "Category", names.category);
    const int subcategory = IdOfName(db, "Subcategory", names.subcategory, category);
    const int entry =
        bare.Number(QStringLiteral("SELECT LastID FROM Autonumber WHERE TableName = 'TimeRegister'")) + 1;
    const int link =
        bare.Number(QStringLiteral("SELECT LastID FROM Autonumber WHERE TableName = 'RoleTime'")) + 1;
    return role && person && subcategory && bare.Exec(QStringLiteral("BEGIN IMMEDIATE")) &&
           bare.Exec(
               QStringLiteral("INSERT INTO TimeRegister VALUES(%1,'Write report','%2',90,%3,%4,%5,0,'',4,2)")
                   .arg(entry)
                   .arg(day.toString(Qt::ISODate))
                   .arg(person)
                   .arg(category)
                   .arg(subcategory)) &&
           bare.Exec(
               QStringLiteral("INSERT INTO RoleTime VALUES(%1,%2,%3)").arg(link).arg(role).arg(entry)) &&
           bare.Exec(QStringLiteral("UPDATE Autonumber SET LastID = %1 WHERE TableName = 'TimeRegister'")
                         .arg(entry)) &&
           bare.Exec(
               QStringLiteral("UPDATE Autonumber SET LastID = %1 WHERE TableName = 'RoleTime'").arg(link)) &&
           bare.Exec(QStringLiteral("COMMIT"));
}

// "1:30 Write report @role +person #category/subcategory !4 ^2 yesterday" typed into the one-line
// entry, read and stored through the main view as Enter stores it, in turn with its rows written
// in one bare transaction.
void BM_EntryLineSave(benchmark::State& state) {
    CDatabaseCopy copy(kEntries);
    if (!copy.Ok()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    CBareConnection bare(copy.Path());
    const LineNames names{NameOf(bare, "Role", "ID = 2"), NameOf(bare, "People", "ID = 2"),
                          NameOf(bare, "Category", "ID = 2"), NameOf(bare, "Subcategory", "Parent = 2")};
    const QString line = QStringLiteral("1:30 Write report @\"%1\" +\"%2\" #\"%3\"/\"%4\" !4 ^2 yesterday")
                             .arg(names.role, names.person, names.category, names.subcategory);
    UseDatabase(copy.Path());
    CBenchPrompts prompts;
    Prompts::SetHandler(&prompts);
    CMainView view;
    const QString count = QStringLiteral("SELECT COUNT(*) FROM TimeRegister");
    const int before = bare.Number(count);
    bool stored = true;
    const auto program = [&] {
        return TimeMs([&] {
            const EntryLineParse parse = ParseEntryLine(line, Clock::Now().date());
            stored = stored && !parse.error && view.StoreEntryLine(parse.entry);
        });
    };
    const QDate yesterday = Clock::Now().date().addDays(-1);
    const auto baseline = [&] {
        return TimeMs([&] { stored = stored && BareLineSave(bare, names, yesterday); });
    };
    RunInTurn(state, program, baseline);
    if (!stored || bare.Number(count) != before + 2 * (int(state.iterations()) + 1))
        state.SkipWithError("an entry was not stored");
    Prompts::SetHandler(nullptr);
    AppDatabase.SetPath(QString());
}
BENCHMARK(BM_EntryLineSave)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(41);

// The rows a role's delete takes: the entries linked to it, all their links and the role.
QString EntriesOf(int role) {
    return QStringLiteral("ID IN (SELECT TimeRegister FROM RoleTime WHERE Role = %1)").arg(role);
}
QString LinksOf(int role) {
    return QStringLiteral("TimeRegister IN (SELECT TimeRegister FROM RoleTime WHERE Role = %1)").arg(role);
}

// The role made for one run taken away again, without its entries.
bool DropRole(CBareConnection& bare, int role) {
    return bare.Exec(QStringLiteral("DELETE FROM RoleTime WHERE Role = %1").arg(role)) &&
           bare.Exec(QStringLiteral("DELETE FROM Role WHERE ID = %1").arg(role));
}

// A role linked to 2,000 entries deleted through the main view's Delete (untimed), then Undo: the
// rows put back in one transaction and the list read again. In turn with the same rows, read and
// deleted beforehand, put back by prepared inserts in one bare transaction.
void BM_UndoDeleteRole(benchmark::State& state) {
    CDatabaseCopy copy(kEntries);
    if (!copy.Ok()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    CBareConnection bare(copy.Path());
    UseDatabase(copy.Path());
    CBenchPrompts prompts;
    prompts.m_answer = AnswerYes;
    Prompts::SetHandler(&prompts);
    CMainView view;
    view.SetWorkingMode(ID_MODE_ROLES);
    bool restored = true;
    const auto program = [&] {
        const int role = bare.LinkedRole();
        view.RefreshList(CurrentMode);
        view.SetSelectedRow(0);
        view.DeleteRow();
        const bool deleted =
            role && !bare.Number(QStringLiteral("SELECT COUNT(*) FROM Role WHERE ID = %1").arg(role));
        const double ms = TimeMs([&] { view.Undo(); });
        restored =
            restored && deleted &&
            bare.Number(QStringLiteral("SELECT COUNT(*) FROM TimeRegister WHERE %1").arg(EntriesOf(role))) ==
                2000 &&
            DropRole(bare, role);
        return ms;
    };
    const auto baseline = [&] {
        const int role = bare.LinkedRole();
        const CBareRows entries(bare.Handle(), QStringLiteral("TimeRegister"), EntriesOf(role));
        const CBareRows links(bare.Handle(), QStringLiteral("RoleTime"), LinksOf(role));
        const CBareRows item(bare.Handle(), QStringLiteral("Role"), QStringLiteral("ID = %1").arg(role));
        const bool deleted =
            bare.Exec(QStringLiteral("BEGIN IMMEDIATE")) &&
            bare.Exec(QStringLiteral("DELETE FROM TimeRegister WHERE %1").arg(EntriesOf(role))) &&
            bare.Exec(QStringLiteral("DELETE FROM RoleTime WHERE %1").arg(LinksOf(role))) &&
            bare.Exec(QStringLiteral("DELETE FROM Role WHERE ID = %1").arg(role)) &&
            bare.Exec(QStringLiteral("COMMIT"));
        bool inserted = false;
        const double ms = TimeMs([&] {
            inserted = bare.Exec(QStringLiteral("BEGIN IMMEDIATE")) && entries.Insert() && links.Insert() &&
                       item.Insert() && bare.Exec(QStringLiteral("COMMIT"));
        });
        restored = restored && deleted && inserted && entries.Count() == 2000 && DropRole(bare, role);
        return ms;
    };
    RunInTurn(state, program, baseline);
    if (!restored)
        state.SkipWithError("the rows were not put back");
    Prompts::SetHandler(nullptr);
    AppDatabase.SetPath(QString());
}
BENCHMARK(BM_UndoDeleteRole)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

}  // namespace
