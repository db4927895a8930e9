#pragma once

#include <QString>

// A lock that one holder at a time has on a file, for keeping a second program off what the file
// stands beside. It is the kernel's lock on the open file (flock), so it ends however its holder
// ends, and a crash leaves no stale lock behind; taking it writes and syncs nothing. Every
// CFileLock is a holder of its own, also within one process.
class CFileLock {
public:
    enum class Result {
        Locked,         // this object holds the lock
        HeldElsewhere,  // another holder has it
        Unavailable     // no lock can be taken there (read-only folder, no locking on the file system,
                        // a link or anything but a plain file at the path)
    };

    explicit CFileLock(QString path);
    ~CFileLock();
    CFileLock(const CFileLock&) = delete;
    CFileLock& operator=(const CFileLock&) = delete;

    // Takes the lock without waiting, making the file when it is missing.
    Result TryLock();
    // Lets go of the lock and removes the file; does nothing when the lock is not held.
    void Unlock();

private:
    QString m_path;
    int m_fd = -1;
};
