// On a copy of the 100,000-entry database, each against one bare sqlite3 transaction running the
// same statements: saving one new time entry with two roles through the real sheet and save
// sequence (argument 0: the sheet kept between entries, as the main view keeps it; 1: a sheet
// built for every entry, as the first entry of a session has it), and deleting a role linked to
// 2,000 entries through the main view's Delete command.
#include "app/settings/AppState.h"
#include "bench/CBareConnection.h"
#include "bench/CBenchPrompts.h"
#include "bench/CDatabaseCopy.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Identifiers.h"
#include "data/RoleLinks.h"
#include "platform/Prompts.h"
#include "ui/edit/CTimeEntrySheet.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/TimeEntrySave.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kEntries = 100000;

// Looks up the name behind an ID, because the sheet's boxes are filled with text. `table` goes
// into the SQL as it stands, and the recordset is left open for the caller to close.
QString NameOf(CAdoRecordset& rs, const QString& table, int id) {
    rs.Open(QStringLiteral("SELECT Name FROM %1 WHERE ID = %2").arg(table).arg(id));
    rs.MoveFirst();
    return rs.GetFieldText(0);
}

// Times AddTimeEntry from the sheet to the saved entry. The sheet's modal run reaches the script
// below through the prompt handler, so each iteration fills the fields and presses OK as a user
// would.
void BM_SaveNewEntryProgram(benchmark::State& state) {
    CDatabaseCopy copy(kEntries);
    if (!copy.Ok()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    AppDatabase.SetPath(copy.Path());
    CAdoRecordset rs(AppDatabase);
    ResetLastIds();
    LoadLastIds(rs);
    const QString role = NameOf(rs, QStringLiteral("Role"), 2);
    const QString person = NameOf(rs, QStringLiteral("People"), 2);
    rs.Close();
    CBenchPrompts prompts;
    // The fields are found by type and object name, so these names must match the ones the sheet
    // gives them. The values match those CBareSave writes: one hour is its duration of 60.
    prompts.m_script = [&](QDialog& sheet) {
        auto* page = sheet.findChild<CTimeRegister1*>();
        page->findChild<QComboBox*>(QStringLiteral("role"))->setEditText(role);
        page->findChild<QComboBox*>(QStringLiteral("keyPerson"))->setEditText(person);
        page->findChild<QLineEdit*>(QStringLiteral("description"))->setText(QStringLiteral("Weekly review"));
        page->findChild<QLineEdit*>(QStringLiteral("hours"))->setText(QStringLiteral("1"));
        // click() runs the connected slots before it returns, so the dialog's result is set by the
        // time RunModal reads it.
        sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
    Prompts::SetHandler(&prompts);
    const bool buildEachTime = state.range(0) == 1;
    // Built before the timed loop, so with argument 0 no iteration pays for it. With argument 1
    // each iteration also covers the destruction of the sheet it replaces.
    auto entrySheet = std::make_unique<CTimeEntrySheet>();
    for (auto _ : state) {
        if (buildEachTime)
            entrySheet = std::make_unique<CTimeEntrySheet>();
        // The second role, beside role 2 typed into the sheet. It is set anew for each entry, so
        // every save starts from the same list.
        EntryRoleIds = {QStringLiteral("3")};
        SavedEntry saved;
        if (!AddTimeEntry(*entrySheet, saved))
            state.SkipWithError("the entry was not saved");
    }
    // The handler is a pointer to the local `prompts` and must be taken off before that object
    // goes. The database path is likewise cleared before `copy` removes its directory.
    Prompts::SetHandler(nullptr);
    AppDatabase.SetPath(QString());
}
// Measured by wall clock, because waiting for the disk at a commit takes hardly any processor
// time.
BENCHMARK(BM_SaveNewEntryProgram)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same statements as the program's save (the entry written, then written again with its
// optional data), on one bare connection in one transaction.
class CBareSave : public CBareConnection {
public:
    explicit CBareSave(const QString& path) : CBareConnection(path) {
        // The IDs are read once and then counted in memory, which holds because nothing else
        // writes to this private copy. A highest ID of 100000 makes the first new entry 100001.
        m_next = Number("SELECT MAX(ID) FROM TimeRegister") + 1;
        m_nextLink = Number("SELECT MAX(ID) FROM RoleTime") + 1;
    }

    // Writes one entry, its two role links and the counters, then deletes the entry and inserts it
    // again under the same ID. The lookups whose results are dropped are there for their cost, as
    // part of the sequence being timed.
    bool Save() {
        const int entry = m_next++;
        const QString insert =
            QStringLiteral(
                "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,"
                "Subcategory,Status,Note,Importance,Urgency) VALUES(%1,'Weekly review',"
                "'2024-03-14',60,2,1,1,0,'',1,1)")
                .arg(entry);
        // Finds the role and the person by name, as a sheet holding typed text has to, before the
        // transaction begins.
        bool ok = Number("SELECT ID FROM Role WHERE Name = (SELECT Name FROM Role WHERE ID = 2)") == 2 &&
                  Number("SELECT ID FROM People WHERE Name = (SELECT Name FROM People WHERE ID = 2)") == 2;
        // `&=` does not stop at a failure, unlike `&&`, so the remaining statements still run and
        // the transaction reaches its COMMIT.
        ok &= Exec("BEGIN IMMEDIATE");
        ok &= Exec(insert);
        ok &= Counter("TimeRegister", entry);
        for (int role : {2, 3}) {
            Number(QStringLiteral("SELECT ID FROM RoleTime WHERE TimeRegister = %1 AND Role = %2")
                       .arg(entry)
                       .arg(role));
            const int link = m_nextLink++;
            ok &= Exec(QStringLiteral("INSERT INTO RoleTime(ID, Role, TimeRegister) VALUES(%1,%2,%3)")
                           .arg(link)
                           .arg(role)
                           .arg(entry));
            ok &= Counter("RoleTime", link);
        }
        Number(QStringLiteral("SELECT ID FROM TimeRegister WHERE ID=%1").arg(entry));
        ok &= Exec(QStringLiteral("DELETE FROM TimeRegister WHERE ID=%1").arg(entry));
        ok &= Exec(insert);
        // COMMIT stands first in the condition so that it runs even when `ok` is already false;
        // the other way round, a failed statement would leave the transaction open for the next
        // call.
        return Exec("COMMIT") && ok;
    }

private:
    // Deleting before inserting leaves one row per table with the latest ID, whether or not a row
    // was there before. After links 501 and 502, the row for RoleTime holds 502.
    bool Counter(const char* table, int id) {
        return Exec(
                   QStringLiteral("DELETE FROM Autonumber WHERE TableName='%1'").arg(QLatin1String(table))) &&
               Exec(QStringLiteral("INSERT INTO Autonumber(TableName,LastID) VALUES('%1',%2)")
                        .arg(QLatin1String(table))
                        .arg(id));
    }
    int m_next = 0;
    int m_nextLink = 0;
};

void BM_SaveNewEntryBaseline(benchmark::State& state) {
    CDatabaseCopy copy(kEntries);
    if (!copy.Ok()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    // Declared after `copy`, so it is destroyed first and the file is closed before its directory
    // is removed.
    CBareSave bare(copy.Path());
    for (auto _ : state) {
        if (!bare.Save())
            state.SkipWithError("the bare save failed");
    }
}
BENCHMARK(BM_SaveNewEntryBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();

// Times the view's Delete command alone. The role and its links are made on a second connection to
// the same file while the timer is paused.
void BM_DeleteRoleProgram(benchmark::State& state) {
    CDatabaseCopy copy(kEntries);
    if (!copy.Ok()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    CBareConnection bare(copy.Path());
    AppDatabase.SetPath(copy.Path());
    CBenchPrompts prompts;
    // Lets the delete go ahead if the view asks for confirmation.
    prompts.m_answer = AnswerYes;
    Prompts::SetHandler(&prompts);
    CMainView view;
    view.SetWorkingMode(ID_MODE_ROLES);
    for (auto _ : state) {
        state.PauseTiming();
        const int role = bare.LinkedRole();
        // The new role was written by the other connection, so the list is read again before its
        // row can be selected.
        view.RefreshList(CurrentMode);
        // DeleteRow works on the selected row, so this confirms that row 0 really is the new role
        // and not one that was there before.
        const bool listedFirst = view.CellText(0, 0) == QString::number(role);
        view.SetSelectedRow(0);
        state.ResumeTiming();
        view.DeleteRow();
        // The count is read through the bare connection, which sees only what the program has
        // committed.
        if (!role || !listedFirst ||
            bare.Number(QStringLiteral("SELECT COUNT(*) FROM Role WHERE ID = %1").arg(role)))
            state.SkipWithError("the role was not deleted");
    }
    Prompts::SetHandler(nullptr);
    AppDatabase.SetPath(QString());
}
BENCHMARK(BM_DeleteRoleProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

void BM_DeleteRoleBaseline(benchmark::State& state) {
    CDatabaseCopy copy(kEntries);
    if (!copy.Ok()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    CBareConnection bare(copy.Path());
    for (auto _ : state) {
        state.PauseTiming();
        const int role = bare.LinkedRole();
        state.ResumeTiming();
        // The entries go first because they are found through the role's links. The second
        // statement then removes all links of those entries, including links to other roles, and
        // the role itself goes last. The `&&` chain stops at the first failure.
        const bool ok =
            bare.Exec("BEGIN IMMEDIATE") &&
            bare.Exec(QStringLiteral(
                          "DELETE FROM TimeRegister WHERE ID IN (SELECT TimeRegister FROM RoleTime WHERE "
                          "Role = %1)")
                          .arg(role)) &&
            bare.Exec(QStringLiteral(
                          "DELETE FROM RoleTime WHERE TimeRegister IN (SELECT TimeRegister FROM RoleTime "
                          "WHERE Role = %1)")
                          .arg(role)) &&
            bare.Exec(QStringLiteral("DELETE FROM Role WHERE ID = %1").arg(role)) && bare.Exec("COMMIT");
        if (!role || !ok)
            state.SkipWithError("the bare delete failed");
    }
}
// The count is fixed because every iteration uses up 2,000 entries: 20 of them take 40,000 of the
// 100,000, so each one still finds its full 2,000.
BENCHMARK(BM_DeleteRoleBaseline)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace
