#pragma once

#include <QString>

struct sqlite3;

// A bare SQLite connection beside the program's, for the benchmarks' fixtures and baselines: the
// program's durability (synchronous=FULL), nothing else of it.
class CBareConnection {
public:
    explicit CBareConnection(const QString& path);
    ~CBareConnection();
    CBareConnection(const CBareConnection&) = delete;
    CBareConnection& operator=(const CBareConnection&) = delete;

    sqlite3* Handle() const { return m_db; }
    bool Exec(const QString& sql);
    // The first column of the first row, 0 when there is none.
    int Number(const QString& sql);

    // A new role, listed first (priority 0), linked to the 2,000 entries of lowest ID; 0 when it
    // could not be made.
    int LinkedRole();

private:
    sqlite3* m_db = nullptr;
};
