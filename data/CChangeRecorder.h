#pragma once

#include <QByteArray>

class CAdoConnection;
struct sqlite3_session;

// Records what one change does to the database, from construction to Take(), as an SQLite
// changeset: every row of a table with a primary key that is inserted, deleted or updated, with
// its values before and after. Autonumber has no primary key and is not recorded, so taking a
// change back never takes back a counter; nor are the kept totals, which follow the entries.
class CChangeRecorder {
public:
    explicit CChangeRecorder(CAdoConnection& connection);
    ~CChangeRecorder();
    CChangeRecorder(const CChangeRecorder&) = delete;
    CChangeRecorder& operator=(const CChangeRecorder&) = delete;

    // Whether the recording runs; it does not where the file cannot be opened.
    bool IsRecording() const { return m_session != nullptr; }

    // The changeset of what was changed since construction, and the recording ends; empty when
    // nothing changed or nothing was recorded.
    QByteArray Take();

private:
    sqlite3_session* m_session = nullptr;
};
