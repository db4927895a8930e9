/*
 * Mounts a size-limited tmpfs over a folder and can write a file there until space runs out, so
 * later writes meet a real ENOSPC.
 */
#include "tests/reliability/CSmallFileSystem.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

CSmallFileSystem::CSmallFileSystem(const QString& folder, qint64 bytes) : m_folder(folder) {
    const QByteArray path = QFile::encodeName(folder);
    const QByteArray options = "size=" + QByteArray::number(bytes) + ",mode=0755";
    // A private copy of the mount table first, so the mount cannot spread to the rest of the system.
    if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        mount("tmpfs", path.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        // The || chain stops at the first failing call, so errno is that call's.
        m_error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    m_mounted = true;
}

CSmallFileSystem::~CSmallFileSystem() {
    // MNT_DETACH lets the unmount succeed even while files in the folder are still open.
    if (m_mounted)
        umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

bool CSmallFileSystem::FillUp(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const QByteArray block(4096, 'x');
    ssize_t written;
    do {
        // A short write still counts as progress; only an error or 0 ends the loop.
        written = write(fd, block.constData(), size_t(block.size()));
    } while (written > 0);
    // Evaluated before close(), which may overwrite errno.
    const bool full = written < 0 && errno == ENOSPC;
    close(fd);
    return full;
}
