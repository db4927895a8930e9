/*
 * Gives each test its own folders and a fixed clock, fills databases through the application's
 * connection, and then judges the files through separate SQLite connections that share no state
 * with it. Start-ups and the New and Delete commands run under prompt objects that answer the
 * dialogs and collect the messages, which come back as plain strings for a test to compare.
 * AppDatabase and the clock are global, so what one step leaves in them is seen by the next.
 */
#include "tests/reliability/ReliabilityFixture.h"

#include "app/CMainApp.h"
#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "data/Schema.h"
#include "platform/core/Clock.h"
#include "tests/edit/EditFixture.h"
#include "tests/reliability/CAnsweringPrompts.h"
#include "tests/support/CScriptedPrompts.h"
#include "tests/support/FixtureRecords.h"
#include "ui/main/CMainView.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>

#include <sqlite3.h>

void ReliabilityFixture::SetUp() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ResetStartupState();
    Clock::SetNow(QDateTime(QDate(2004, 1, 14), QTime(10, 30)));
    ASSERT_TRUE(QDir().mkpath(ProgramFolder()));
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
}

// The clock and the daily backup switch outlive the fixture object, so they are put back here. A
// test class that owns a view must destroy it before calling this, or the check for leftover
// top-level widgets fails.
void ReliabilityFixture::TearDown() {
    Clock::ResetNow();
    AppDatabase.EnableDailyBackup(false);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

QString ReliabilityFixture::DataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Kairova");
}

QByteArray ReliabilityFixture::Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A failed ASSERT returns from this helper alone; the calling test records the failure but runs
// on.
void ReliabilityFixture::WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

void ReliabilityFixture::MakeFilledDatabase(const QString& path, int entries) {
    ASSERT_EQ(CreateDatabase(path), DatabaseState::Created);
    AppDatabase.SetPath(path);
    // With 30 entries the recursion yields IDs 2 to 31; ID 2 is dated 2004-01-03, lasts 17 and has
    // importance 3. The space after each modulo sign matters: without it, arg() would take "%40"
    // for a place marker.
    ExecSql(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
                           "INSERT INTO TimeRegister (ID, Description, OccurTime, Duration, Importance) "
                           "SELECT i, 'entry ' || i, date('2004-01-01', '+' || (i % 40) || ' days'), "
                           "15 + i % 90, 1 + i % 5 FROM n")
                .arg(entries + 1));
    ExecSql(
        QStringLiteral("INSERT INTO RoleTime (ID, Role, TimeRegister) SELECT ID - 1, 1, ID FROM "
                       "TimeRegister"));
    // Each counter equals the highest ID in its table, as ExpectSound demands: for 30 entries, 31
    // for TimeRegister and 30 for RoleTime, whose IDs start at 1.
    ExecSql(QStringLiteral("INSERT INTO Autonumber VALUES ('TimeRegister', %1), ('RoleTime', %2)")
                .arg(entries + 1)
                .arg(entries));
    AppDatabase.SetPath(QString());
}

bool ReliabilityFixture::Start(CMainApp& app, const QString& expected) {
    CScriptedPrompts prompts;
    if (!expected.isEmpty())
        prompts.AnswerMessage(AnswerOk);
    const bool started = app.InitInstance();
    if (!expected.isEmpty()) {
        // The path is read only after InitInstance has run, so the message is compared with the
        // path start-up left in AppDatabase.
        EXPECT_EQ(prompts.MessageTexts(), QStringList(expected.arg(AppDatabase.Path())));
    }
    return started;
}

// Several statements may be given, separated by semicolons; they run until the first one fails.
// Without the create flag a missing file is an error and is not made.
bool ReliabilityFixture::ExecOn(const QString& path, const char* sql) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
              SQLITE_OK;
    ok = ok && sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// A query that cannot be prepared returns its error text as the only row, so a comparison fails
// with the reason visible. A file that cannot be opened gives an empty string, just like a query
// without rows.
QString ReliabilityFixture::QueryOn(const QString& path, const QString& sql) {
    sqlite3* db = nullptr;
    QStringList rows;
    // Read-write, as the next program to open the file: a journal a failed write left behind is
    // rolled back first.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        const QByteArray utf8 = sql.toUtf8();
        if (sqlite3_prepare_v2(db, utf8.constData(), int(utf8.size()), &stmt, nullptr) == SQLITE_OK) {
            while (sqlite3_step(stmt) == SQLITE_ROW)
                rows << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        } else {
            rows << QStringLiteral("error: ") + QString::fromUtf8(sqlite3_errmsg(db));
        }
        // Must come before the close, which refuses while a statement is still open.
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return rows.join(u',');
}

void ReliabilityFixture::ExpectSound(const QString& path) {
    EXPECT_EQ(QueryOn(path, QStringLiteral("PRAGMA integrity_check")), "ok");
    for (const char* table : {"Role", "People", "Category", "Subcategory", "TimeRegister", "RoleTime"}) {
        // A table without a counter row counts as 1 and an empty table as 0, so a lone row with ID
        // 1 needs no counter, but an ID of 2 does.
        EXPECT_EQ(
            QueryOn(path, QStringLiteral("SELECT coalesce((SELECT max(LastID) FROM Autonumber WHERE "
                                         "TableName = '%1'), 1) >= coalesce((SELECT max(ID) FROM %1), 0)")
                              .arg(QLatin1String(table))),
            "1")
            << "the counter of " << table << " is behind its IDs";
    }
}

QString ReliabilityFixture::Said(StringId caption, StringId text) {
    return LoadString(caption) + QStringLiteral(": ") + LoadString(text);
}

QStringList ReliabilityFixture::NewEntryThrough(CMainView& view, const QString& description,
                                                const QString& role) {
    CAnsweringPrompts prompts;
    // Both handlers are set before the command starts, because the sheet opens inside
    // NewTimeEntry. The first fills it in and presses OK; the second meets it only if it opens
    // again.
    prompts.OnDialog([&](QDialog& sheet) {
        FillRequired(sheet, {role, QString(), description, QStringLiteral("0"), QStringLiteral("30")});
        PressOk(sheet);
    });
    int reopened = 0;
    prompts.OnDialogAgain([&](QDialog& sheet) {
        ++reopened;
        CancelReopenedSheet(sheet, description);
    });
    view.NewTimeEntry();
    EXPECT_LE(reopened, 1);
    QStringList said = prompts.Messages();
    // Added after all the messages, so it is the last item whenever the sheet came back.
    if (reopened)
        said << Reopened();
    return said;
}

QStringList ReliabilityFixture::DeleteFirstThrough(CMainView& view) {
    CAnsweringPrompts prompts;
    view.SetSelectedRow(0);
    view.DeleteRow();
    return prompts.Messages();
}
