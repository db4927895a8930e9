#include "data/CTransaction.h"

#include "data/CAdoConnection.h"

CTransaction::CTransaction(CAdoConnection& connection, Nesting nesting)
    : m_connection(connection),
      m_joined(nesting == Nesting::Join && connection.TransactionDepth() > 0),
      m_active(m_joined ? !connection.TransactionLost() : connection.Begin()) {}

CTransaction::~CTransaction() {
    // A joined change leaves the transaction to its owner.
    if (m_active && !m_joined)
        m_connection.Rollback();
}

bool CTransaction::Commit() {
    if (!m_active)
        return false;
    if (m_joined) {
        m_active = false;
        return !m_connection.TransactionLost();
    }
    if (!m_connection.Commit()) {
        return false;  // still active: the destructor rolls back
    }
    m_active = false;
    return true;
}
