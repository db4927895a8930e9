#include "platform/CFileLock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using Result = CFileLock::Result;

// One holder at a time, also within one process; letting go removes the file, and a file left
// behind (as by a program that crashed) keeps no one out.
TEST(FileLock, OneHolderAtATime) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Kairova.cdb.lock");
    QFile leftover(path);
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.write("4711\nkairova\n");
    leftover.close();

    CFileLock first(path);
    CFileLock second(path);
    EXPECT_EQ(first.TryLock(), Result::Locked);
    EXPECT_EQ(first.TryLock(), Result::Locked);
    EXPECT_EQ(second.TryLock(), Result::HeldElsewhere);
    first.Unlock();
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_EQ(second.TryLock(), Result::Locked);
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(first.TryLock(), Result::HeldElsewhere);
}

// Another process's lock on the file keeps the lock from being taken until that process ends,
// however it ends.
TEST(FileLock, AnotherProcessHoldsItUntilItIsKilled) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Kairova.cdb.lock");
    QProcess holder;
    // flock(1) without forking: the killed process is the one that holds the lock.
    holder.start("flock", {"--no-fork", path, "sh", "-c", "echo locked; exec sleep 60"});
    ASSERT_TRUE(holder.waitForReadyRead(10000)) << holder.errorString().toStdString();
    ASSERT_EQ(holder.readAllStandardOutput(), "locked\n");

    CFileLock lock(path);
    EXPECT_EQ(lock.TryLock(), Result::HeldElsewhere);
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished(10000));
    EXPECT_EQ(lock.TryLock(), Result::Locked);
}

// Where the file can be neither made nor opened, no lock can be taken, and nothing is made.
TEST(FileLock, NoFolderNoLock) {
    QTemporaryDir dir;
    const QString path = dir.filePath("missing/Kairova.cdb.lock");
    CFileLock lock(path);
    EXPECT_EQ(lock.TryLock(), Result::Unavailable);
    lock.Unlock();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath("missing")));
}

// A link at the lock's path is neither followed nor taken, whatever it points to, and neither is
// a folder; what is there stays as it was.
TEST(FileLock, NothingButAPlainFileIsTaken) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Kairova.cdb.lock");
    const QString target = dir.filePath("notes.txt");
    const struct {
        const char* name;
        bool targetExists;
        bool folder;
    } cases[] = {
        {"a link to a file", true, false},
        {"a link to nothing", false, false},
        {"a folder", false, true},
    };
    for (const auto& c : cases) {
        QFile::remove(target);
        if (c.targetExists) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("mine\n");
        }
        ASSERT_TRUE(c.folder ? QDir().mkdir(path) : QFile::link(target, path)) << c.name;
        {
            CFileLock lock(path);
            EXPECT_EQ(lock.TryLock(), Result::Unavailable) << c.name;
        }
        const QFileInfo left(path);
        EXPECT_EQ(left.isSymLink(), !c.folder) << c.name;
        EXPECT_EQ(left.isDir(), c.folder) << c.name;
        EXPECT_EQ(QFileInfo::exists(target), c.targetExists) << c.name;
        if (c.targetExists) {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), "mine\n") << c.name;
        }
        ASSERT_TRUE(c.folder ? QDir().rmdir(path) : QFile::remove(path)) << c.name;
    }
}

}  // namespace
