#pragma once

class CAdoConnection;

// Scope guard for one change made of several statements: begins on construction and rolls back
// on destruction unless Commit() succeeded.
class CTransaction {
public:
    explicit CTransaction(CAdoConnection& connection);
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    bool IsActive() const { return m_active; }
    bool Commit();

private:
    CAdoConnection& m_connection;
    bool m_active;
};
