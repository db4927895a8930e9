#pragma once

#include <QString>

// A file system of a few hundred KiB: a tmpfs mounted on `folder` in a mount namespace of the
// calling thread's own, so nothing outside sees it and it goes when the process ends. Needs the
// right to mount (CAP_SYS_ADMIN); Error() says why when it could not be made.
class CSmallFileSystem {
public:
    CSmallFileSystem(const QString& folder, qint64 bytes);
    ~CSmallFileSystem();
    CSmallFileSystem(const CSmallFileSystem&) = delete;
    CSmallFileSystem& operator=(const CSmallFileSystem&) = delete;

    bool IsMounted() const { return m_mounted; }
    QString Error() const { return m_error; }

    // Fills what is left of the file system with the file `path`; false when it did not fill up.
    static bool FillUp(const QString& path);

private:
    QString m_folder;
    bool m_mounted = false;
    QString m_error;
};
