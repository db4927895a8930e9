#include "platform/CFileLock.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The regular file at `path` open for locking: for writing where it can be made or written, else
// for reading (a lock needs no more); -1 when neither can be had. A link there is never followed
// and nothing but a plain file is taken: either could stand for a file the lock is not about.
int OpenForLocking(const QByteArray& path) {
    constexpr int kFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | kFlags, 0600);
    if (fd < 0)
        fd = ::open(path.constData(), O_RDONLY | kFlags);
    struct stat opened {};
    if (fd >= 0 && (::fstat(fd, &opened) != 0 || !S_ISREG(opened.st_mode))) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Whether `fd` is still the file at `path`: a holder that let go removed the file it had locked,
// and a lock on that removed file keeps no one else out.
bool IsFileAt(int fd, const QByteArray& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::lstat(path.constData(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

}  // namespace

CFileLock::CFileLock(QString path) : m_path(std::move(path)) {}

CFileLock::~CFileLock() {
    Unlock();
}

CFileLock::Result CFileLock::TryLock() {
    if (m_fd >= 0)
        return Result::Locked;
    const QByteArray path = QFile::encodeName(m_path);
    for (;;) {
        const int fd = OpenForLocking(path);
        if (fd < 0)
            return Result::Unavailable;
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            return error == EWOULDBLOCK ? Result::HeldElsewhere : Result::Unavailable;
        }
        if (IsFileAt(fd, path)) {
            m_fd = fd;
            return Result::Locked;
        }
        ::close(fd);  // taken from a holder who was just letting go: lock the file now there
    }
}

void CFileLock::Unlock() {
    if (m_fd < 0)
        return;
    // Removed while still locked, so that whoever opened it meanwhile tries again on a new file.
    ::unlink(QFile::encodeName(m_path).constData());
    ::close(m_fd);
    m_fd = -1;
}
