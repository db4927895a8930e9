#include "data/CChangeRecorder.h"

#include "data/CAdoConnection.h"
#include "data/EntryTotals.h"
#include "data/SqliteSession.h"

#include <cstring>

namespace {

// The kept totals are not recorded: the triggers make their rows again when a change is applied.
int RecordsTable(void*, const char* table) {
    return std::strcmp(table, kEntryTotalsTable) != 0;
}

}  // namespace

CChangeRecorder::CChangeRecorder(CAdoConnection& connection) {
    sqlite3* db = connection.Handle();
    if (!db || sqlite3session_create(db, "main", &m_session) != SQLITE_OK) {
        m_session = nullptr;
        return;
    }
    // Every table, those made later in the change too.
    if (sqlite3session_attach(m_session, nullptr) != SQLITE_OK) {
        sqlite3session_delete(m_session);
        m_session = nullptr;
        return;
    }
    sqlite3session_table_filter(m_session, RecordsTable, nullptr);
}

CChangeRecorder::~CChangeRecorder() {
    if (m_session)
        sqlite3session_delete(m_session);
}

QByteArray CChangeRecorder::Take() {
    if (!m_session)
        return QByteArray();
    int size = 0;
    void* data = nullptr;
    QByteArray changeset;
    if (sqlite3session_changeset(m_session, &size, &data) == SQLITE_OK && size > 0)
        changeset = QByteArray(static_cast<const char*>(data), size);
    sqlite3_free(data);
    sqlite3session_delete(m_session);
    m_session = nullptr;
    return changeset;
}
