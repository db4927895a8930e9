/*
 * Runs a child process that locks the database and steers it through its pipes: a "locked" line on
 * its output confirms the lock, and closing its input is the cue to finish. StillHolds() tests the
 * lock itself from a second connection.
 */
#include "tests/reliability/CLockHolder.h"

#include <QFile>

#include <sqlite3.h>

CLockHolder::CLockHolder(const QString& path, Mode mode) : m_path(path), m_mode(mode) {
    m_child.start(
        QStringLiteral(KAIROVA_LOCK_HOLDER),
        {path, mode == Mode::Exclusive ? QStringLiteral("exclusive") : QStringLiteral("immediate")});
    if (m_child.waitForStarted(10000) && m_child.waitForReadyRead(10000))
        m_locked = m_child.readLine().trimmed() == "locked";
}

CLockHolder::~CLockHolder() {
    Release();
}

bool CLockHolder::StillHolds() const {
    if (!m_locked || m_child.state() != QProcess::Running)
        return false;
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(m_path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) {
        // No busy timeout: the probe answers at once.
        const char* probe =
            m_mode == Mode::Exclusive ? "SELECT count(*) FROM sqlite_master" : "BEGIN IMMEDIATE; ROLLBACK";
        rc = sqlite3_exec(db, probe, nullptr, nullptr, nullptr);
    }
    // sqlite3_open_v2 can leave a handle even when it fails, so this close is unconditional.
    sqlite3_close(db);
    return rc == SQLITE_BUSY;
}

void CLockHolder::Release() {
    if (m_child.state() == QProcess::NotRunning)
        return;
    m_child.closeWriteChannel();
    // Killing a child that overstays ten seconds still frees the database, since file locks end
    // with their process.
    if (!m_child.waitForFinished(10000)) {
        m_child.kill();
        m_child.waitForFinished(10000);
    }
    m_locked = false;
}
