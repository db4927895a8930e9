#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <deque>
#include <functional>
#include <memory>
#include <vector>

class CBackup;
struct sqlite3;
struct sqlite3_stmt;

// The program's one database connection. It names the file and holds the SQLite handle, opened
// read-write on first use (never created here: a missing file makes every statement fail).
class CAdoConnection {
public:
    explicit CAdoConnection(const QString& path = QString());
    ~CAdoConnection();
    CAdoConnection(const CAdoConnection&) = delete;
    CAdoConnection& operator=(const CAdoConnection&) = delete;

    // Replaces the path; an open handle on the old file is closed.
    void SetPath(const QString& path);
    QString Path() const { return m_path; }

    // The open handle, opening it first when needed; nullptr when the file cannot be opened.
    sqlite3* Handle();
    void Close();

    // Write transactions. Begin at the outermost level runs BEGIN IMMEDIATE; inner levels are
    // savepoints, so an inner roll back undoes only its own part.
    bool Begin();
    bool Commit();
    bool Rollback();
    int TransactionDepth() const { return m_depth; }
    // A number of the outermost write transaction under way, new for each one; 0 outside any.
    // While it stays, no other program has written the file since it began.
    quint64 WriteTransaction() const { return m_depth > 0 ? m_transaction : 0; }
    // Work to be done at the end of the outermost transaction under way, just before its COMMIT
    // (the counters of the identifiers it issued, written once): Commit does it in order and
    // fails, committing nothing, when any of it fails; a roll back of the transaction drops it.
    void BeforeCommit(std::function<bool()> work) { m_beforeCommit.push_back(std::move(work)); }
    // True inside a transaction that SQLite has already rolled back as a whole (a full disk or an
    // I/O error does that). Until its outermost guard ends, nothing more of the change may run:
    // outside any transaction it would be written on its own.
    bool TransactionLost() const;

    // Keep a dated copy beside the file before the first change of this run (the application
    // turns it on; tests and tools leave it off). Off, a copy on its way is dropped.
    void EnableDailyBackup(bool enabled);
    // Called with the copy's path when the day's copy could not be made (at most once a run, as
    // the copy is tried once), at the first change; empty: nothing is called.
    void SetDailyCopyFailedHandler(std::function<void(const QString& copyPath)> handler) {
        m_dailyCopyFailed = std::move(handler);
    }
    // Begins taking the day's copy in the background when it is due, so that the first change
    // finds it made and only puts it in place (the application calls it once its window is up).
    void StartDailyCopy();
    // Called before a statement or transaction that changes the database.
    void BeforeChange();

    // A number that grows whenever a statement that writes `table` is prepared on this connection,
    // a transaction is rolled back or the connection is closed: while it stays the same, what was
    // read from the table still holds (this program is the database's only writer).
    quint64 TableVersion(const char* table) const;
    // SQLite's data version of the file: it changes when another connection commits a change (this
    // connection's own changes leave it as it is). -1 when it cannot be read.
    qint64 DataVersion();
    // Whether another connection committed a change since the last look (the first look after
    // opening only notes the version). A change moves every table's version on, so that what was
    // read from the file is read again. False when nothing changed or the version cannot be read.
    bool NoticeOutsideChange();

    // A prepared statement of `sql` (one statement, in UTF-8): one kept from an earlier use of the
    // same text, or one prepared now. `writes` receives the tables it writes (lower case), which
    // count for TableVersion as a new statement's would. SQLite's result code; on SQLITE_OK `stmt`
    // holds the statement and `tail` what followed it in `sql` (nothing for a kept one).
    int Prepare(const QByteArray& sql, sqlite3_stmt*& stmt, const char*& tail, QList<QByteArray>& writes);
    // Takes back a statement that Prepare gave, once its use is over: it is reset and kept for the
    // next Prepare of `sql` (the least recently used one is finalized past kKeptStatements), or
    // finalized when the connection it belongs to was closed meanwhile. A statement run again and
    // again (an import's inserts) is so parsed once.
    void Keep(const QByteArray& sql, sqlite3_stmt* stmt, QList<QByteArray> writes);
    static constexpr int kKeptStatements = 32;

    // Milliseconds a statement waits for another process's lock before it fails.
    static constexpr int kBusyTimeoutMs = 5000;
    // sqlite3_open_v2 flags: read-write, never created; no SQLite mutexes, as the connection is
    // used from one thread only.
    static const int kOpenFlags;

    // Tests switch transactions off to prove that the crash harness notices lost changes.
    static void SetTransactionsEnabled(bool enabled);

private:
    bool Exec(const char* sql);
    // SQLite's authorizer: counts the statements that write each table; allows everything.
    static int NoteAccess(void* connection, int action, const char* table, const char*, const char*,
                          const char*);
    // Every table's version moves on: what it held may have changed back or been replaced.
    void ForgetTables() { ++m_undone; }
    void FinalizeKept();
    bool DoBeforeCommit();

    struct KeptStatement {
        QByteArray sql;
        sqlite3_stmt* stmt;
        QList<QByteArray> writes;
    };

    QString m_path;
    sqlite3* m_db = nullptr;
    int m_depth = 0;
    quint64 m_transaction = 0;
    std::vector<std::function<bool()>> m_beforeCommit;
    bool m_backupDue = false;
    // The day's copy on its way, or kept and its older copies being pruned.
    std::unique_ptr<CBackup> m_dailyCopy;
    std::function<void(const QString&)> m_dailyCopyFailed;
    QHash<QByteArray, quint64> m_writes;            // by lower-case table name
    QList<QByteArray>* m_preparedWrites = nullptr;  // the tables of the statement being prepared
    std::deque<KeptStatement> m_kept;               // most recently kept first
    quint64 m_undone = 0;
    // The data version NoticeOutsideChange last saw; -1 before its first look.
    qint64 m_seenDataVersion = -1;
};

// The application's connection (owned by the application object, reachable everywhere).
extern CAdoConnection AppDatabase;
