#pragma once

class CAdoConnection;

// Scope guard for one change made of several statements: begins on construction and rolls back
// on destruction unless Commit() succeeded.
class CTransaction {
public:
    // Inside a transaction under way a change gets a savepoint of its own, so that a failure takes
    // back only its part; a change of a single statement, which is whole or not at all by itself,
    // may join the transaction under way instead (an import's thousands of entries then run no
    // savepoint each). Outside any transaction both begin one.
    enum class Nesting { Savepoint, Join };

    explicit CTransaction(CAdoConnection& connection, Nesting nesting = Nesting::Savepoint);
    ~CTransaction();
    CTransaction(const CTransaction&) = delete;
    CTransaction& operator=(const CTransaction&) = delete;

    bool IsActive() const { return m_active; }
    bool Commit();

private:
    CAdoConnection& m_connection;
    bool m_joined;
    bool m_active;
};
