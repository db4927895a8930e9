#include "data/CAdoConnection.h"

#include "data/CBackup.h"
#include "data/SqlHelpers.h"
#include "data/TextMatch.h"
#include "platform/core/Clock.h"
#include "platform/core/DebugOutput.h"

#include <QFile>

#include <sqlite3.h>

CAdoConnection AppDatabase;

const int CAdoConnection::kOpenFlags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX;

namespace {
bool& TransactionsEnabled() {
    static bool enabled = true;
    return enabled;
}
}  // namespace

CAdoConnection::CAdoConnection(const QString& path) : m_path(path) {}

CAdoConnection::~CAdoConnection() {
    Close();
}

void CAdoConnection::SetPath(const QString& path) {
    if (path == m_path)
        return;
    Close();
    m_path = path;
}

sqlite3* CAdoConnection::Handle() {
    if (m_db || m_path.isEmpty())
        return m_db;
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, kOpenFlags, nullptr);
    if (rc != SQLITE_OK) {
        TraceComError(rc);
        sqlite3_close(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    sqlite3_set_authorizer(db, &CAdoConnection::NoteAccess, this);
    sqlite3_extended_result_codes(db, 1);
    AddTextFunctions(db);
    m_db = db;
    // FULL keeps every committed change through a power cut; one sync per transaction.
    Exec("PRAGMA synchronous=FULL");
    return m_db;
}

void CAdoConnection::Close() {
    // A copy on its way stops and goes (nothing changed in this run); the pruning after a kept one
    // is waited for.
    m_dailyCopy.reset();
    if (!m_db)
        return;
    FinalizeKept();
    sqlite3_close_v2(m_db);
    m_db = nullptr;
    m_depth = 0;
    m_beforeCommit.clear();
    ForgetTables();
    // A new connection counts its data version afresh.
    m_seenDataVersion = -1;
}

int CAdoConnection::NoteAccess(void* connection, int action, const char* table, const char*, const char*,
                               const char*) {
    if ((action == SQLITE_INSERT || action == SQLITE_UPDATE || action == SQLITE_DELETE) && table) {
        auto* self = static_cast<CAdoConnection*>(connection);
        const QByteArray name = QByteArray(table).toLower();
        ++self->m_writes[name];
        if (self->m_preparedWrites)
            self->m_preparedWrites->append(name);
    }
    return SQLITE_OK;
}

int CAdoConnection::Prepare(const QByteArray& sql, sqlite3_stmt*& stmt, const char*& tail,
                            QList<QByteArray>& writes) {
    for (auto kept = m_kept.begin(); kept != m_kept.end(); ++kept) {
        if (kept->sql != sql)
            continue;
        stmt = kept->stmt;
        tail = nullptr;
        writes = std::move(kept->writes);
        m_kept.erase(kept);
        for (const QByteArray& table : writes) ++m_writes[table];
        return SQLITE_OK;
    }
    sqlite3* db = Handle();
    if (!db)
        return SQLITE_CANTOPEN;
    writes.clear();
    m_preparedWrites = &writes;
    const int rc = sqlite3_prepare_v2(db, sql.constData(), int(sql.size()), &stmt, &tail);
    m_preparedWrites = nullptr;
    return rc;
}

void CAdoConnection::Keep(const QByteArray& sql, sqlite3_stmt* stmt, QList<QByteArray> writes) {
    if (!m_db || sqlite3_db_handle(stmt) != m_db) {
        sqlite3_finalize(stmt);
        return;
    }
    sqlite3_reset(stmt);
    m_kept.push_front({sql, stmt, std::move(writes)});
    if (m_kept.size() > size_t(kKeptStatements)) {
        sqlite3_finalize(m_kept.back().stmt);
        m_kept.pop_back();
    }
}

void CAdoConnection::FinalizeKept() {
    for (const KeptStatement& kept : m_kept) sqlite3_finalize(kept.stmt);
    m_kept.clear();
}

quint64 CAdoConnection::TableVersion(const char* table) const {
    // Both parts only grow, so their sum changes whenever one of them does.
    return m_writes.value(QByteArray(table).toLower()) + m_undone;
}

bool CAdoConnection::NoticeOutsideChange() {
    const qint64 version = DataVersion();
    const bool changed = version >= 0 && m_seenDataVersion >= 0 && version != m_seenDataVersion;
    if (version >= 0)
        m_seenDataVersion = version;
    if (changed)
        ForgetTables();
    return changed;
}

qint64 CAdoConnection::DataVersion() {
    sqlite3_stmt* stmt = nullptr;
    if (!Handle() || sqlite3_prepare_v2(m_db, "PRAGMA data_version", -1, &stmt, nullptr) != SQLITE_OK)
        return -1;
    const qint64 version = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    return version;
}

bool CAdoConnection::Exec(const char* sql) {
    // Transactions and savepoints come and go with every change: kept prepared, as any statement.
    const QByteArray text(sql);
    sqlite3_stmt* stmt = nullptr;
    const char* tail = nullptr;
    QList<QByteArray> writes;
    int rc = Prepare(text, stmt, tail, writes);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(stmt);
        rc = rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
        Keep(text, stmt, std::move(writes));
    }
    if (rc != SQLITE_OK)
        TraceComError(rc);
    return rc == SQLITE_OK;
}

void CAdoConnection::EnableDailyBackup(bool enabled) {
    m_backupDue = enabled;
    if (!enabled)
        m_dailyCopy.reset();
}

void CAdoConnection::StartDailyCopy() {
    if (!m_backupDue || m_dailyCopy || m_path.isEmpty())
        return;
    m_dailyCopy = std::make_unique<CBackup>(m_path, Clock::Now().date());
    m_dailyCopy->Start();
}

void CAdoConnection::BeforeChange() {
    if (!m_backupDue || !Handle())
        return;
    m_backupDue = false;
    // A copy begun on another day (the run went past midnight) is not this day's oldest state.
    const QDate today = Clock::Now().date();
    if (!m_dailyCopy || m_dailyCopy->Day() != today)
        m_dailyCopy = std::make_unique<CBackup>(m_path, today);
    if (m_dailyCopy->Keep()) {
        m_dailyCopy->Prune();
        return;
    }
    m_dailyCopy.reset();
    // A copy that cannot be made must not stop the user's work; it is only reported.
    DebugOutput(QStringLiteral("the daily copy of the database could not be written"));
    if (m_dailyCopyFailed)
        m_dailyCopyFailed(CBackup::CopyPath(m_path, today));
}

bool CAdoConnection::TransactionLost() const {
    return m_db && m_depth > 0 && sqlite3_get_autocommit(m_db);
}

bool CAdoConnection::Begin() {
    if (!TransactionsEnabled())
        return true;
    // In autocommit mode a savepoint would start a transaction of its own.
    if (!Handle() || TransactionLost())
        return false;
    if (m_depth == 0)
        BeforeChange();
    const QByteArray sql =
        m_depth == 0 ? QByteArray("BEGIN IMMEDIATE") : "SAVEPOINT s" + QByteArray::number(m_depth);
    if (!Exec(sql.constData()))
        return false;
    if (m_depth == 0)
        ++m_transaction;
    ++m_depth;
    return true;
}

bool CAdoConnection::Commit() {
    if (!TransactionsEnabled())
        return true;
    if (!m_db || m_depth == 0 || TransactionLost())
        return false;
    if (m_depth == 1 && !DoBeforeCommit())
        return false;
    const QByteArray sql =
        m_depth == 1 ? QByteArray("COMMIT") : "RELEASE s" + QByteArray::number(m_depth - 1);
    if (!Exec(sql.constData()))
        return false;
    --m_depth;
    return true;
}

bool CAdoConnection::Rollback() {
    if (!TransactionsEnabled())
        return true;
    if (!m_db || m_depth == 0)
        return false;
    ForgetTables();
    bool ok;
    if (m_depth == 1) {
        m_beforeCommit.clear();
        ok = Exec("ROLLBACK");
        // A failed ROLLBACK still ends the transaction when SQLite has already rolled it back.
        if (!ok && sqlite3_get_autocommit(m_db))
            ok = true;
    } else {
        const QByteArray name = "s" + QByteArray::number(m_depth - 1);
        ok = Exec(("ROLLBACK TO " + name).constData()) && Exec(("RELEASE " + name).constData());
    }
    --m_depth;
    return ok;
}

bool CAdoConnection::DoBeforeCommit() {
    // Taken first: the work runs statements of its own, and a failure leaves it to the roll back.
    const std::vector<std::function<bool()>> work = std::move(m_beforeCommit);
    m_beforeCommit.clear();
    for (const auto& step : work) {
        if (!step())
            return false;
    }
    return true;
}

void CAdoConnection::SetTransactionsEnabled(bool enabled) {
    TransactionsEnabled() = enabled;
}
