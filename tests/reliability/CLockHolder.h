#pragma once

#include <QProcess>
#include <QString>

// Another program holding a write transaction on a database file: a child process that has run
// BEGIN IMMEDIATE (others may still read) or BEGIN EXCLUSIVE (others may not even read). It holds
// the lock until Release() or destruction.
class CLockHolder {
public:
    enum class Mode { Immediate, Exclusive };

    CLockHolder(const QString& path, Mode mode);
    ~CLockHolder();
    CLockHolder(const CLockHolder&) = delete;
    CLockHolder& operator=(const CLockHolder&) = delete;

    // True once the child reported the lock taken.
    bool IsLocked() const { return m_locked; }
    // True while the child runs and a probe through a fresh connection, without waiting, still
    // finds the lock: a call that returned while this holds did not wait for the release.
    bool StillHolds() const;
    void Release();

private:
    QString m_path;
    Mode m_mode;
    QProcess m_child;
    bool m_locked = false;
};
