#include "data/CTransaction.h"

#include "data/CAdoConnection.h"

CTransaction::CTransaction(CAdoConnection& connection)
    : m_connection(connection), m_active(connection.Begin()) {}

CTransaction::~CTransaction() {
    if (m_active)
        m_connection.Rollback();
}

bool CTransaction::Commit() {
    if (!m_active)
        return false;
    if (!m_connection.Commit()) {
        return false;  // still active: the destructor rolls back
    }
    m_active = false;
    return true;
}
