#include "data/CBackup.h"

#include "data/SqlHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// A copy as the record lists it: its file name, its day and the identity its file had when written.
struct SCopy {
    QString name;
    QDate day;
    quint64 inode = 0;
    qint64 modified = 0;  // nanoseconds
};

// The identity of the regular file at `path`, never through a link; false for anything else.
bool IdentityOf(const QString& path, SCopy& copy) {
    struct stat info {};
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return false;
    copy.inode = info.st_ino;
    copy.modified = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    return true;
}

QString Beside(const QString& databasePath, const QString& name) {
    return QFileInfo(databasePath).absolutePath() + u'/' + name;
}

// The day of a name CopyPath makes; invalid for any other name.
QDate DayOfName(const QString& databasePath, const QString& name) {
    const QString base = QFileInfo(databasePath).completeBaseName() + u'-';
    const QDate day = QDate::fromString(name.mid(base.size(), 10), Qt::ISODate);
    return day.isValid() && QFileInfo(CBackup::CopyPath(databasePath, day)).fileName() == name ? day
                                                                                               : QDate();
}

// The listed copies whose files are still the ones written, oldest first.
QList<SCopy> RecordedCopies(const QString& databasePath) {
    QList<SCopy> copies;
    QFile record(CBackup::RecordPath(databasePath));
    if (QFileInfo(record.fileName()).isSymLink() || !record.open(QIODevice::ReadOnly))
        return copies;
    while (!record.atEnd()) {
        const QList<QByteArray> fields = record.readLine().trimmed().split('\t');
        if (fields.size() != 3)
            continue;
        SCopy listed{QString::fromUtf8(fields[0]), QDate(), fields[1].toULongLong(), fields[2].toLongLong()};
        listed.day = DayOfName(databasePath, listed.name);
        SCopy found;
        if (listed.day.isValid() && IdentityOf(Beside(databasePath, listed.name), found) &&
            found.inode == listed.inode && found.modified == listed.modified)
            copies << listed;
    }
    std::sort(copies.begin(), copies.end(), [](const SCopy& a, const SCopy& b) { return a.day < b.day; });
    return copies;
}

// Replaced as a whole, so that a cut-off write never loses the list; a link there is not followed.
bool WriteRecord(const QString& databasePath, const QList<SCopy>& copies) {
    const QString path = CBackup::RecordPath(databasePath);
    if (QFileInfo(path).isSymLink())
        return false;
    QSaveFile record(path);
    if (!record.open(QIODevice::WriteOnly))
        return false;
    for (const SCopy& copy : copies)
        record.write(copy.name.toUtf8() + '\t' + QByteArray::number(copy.inode) + '\t' +
                     QByteArray::number(copy.modified) + '\n');
    return record.commit();
}

bool WriteCopy(sqlite3* db, const QString& target) {
    sqlite3* copy = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(target).constData(), &copy,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db, "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
        } else {
            rc = sqlite3_errcode(copy);
        }
    }
    if (rc != SQLITE_OK)
        TraceComError(rc);
    return sqlite3_close(copy) == SQLITE_OK && rc == SQLITE_OK;
}

// Written under a temporary name and moved to `target`, never over anything already there (a
// file, folder or link of the user's under that name).
bool WriteNewCopy(sqlite3* db, const QString& target, SCopy& copy) {
    const QFileInfo info(target);
    if (info.exists() || info.isSymLink())
        return false;
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.Kairova-copy-XXXXXX"));
    if (!temporary.open())
        return false;
    temporary.close();
    if (!WriteCopy(db, temporary.fileName()) || !QFile::rename(temporary.fileName(), target))
        return false;
    copy.name = info.fileName();
    return IdentityOf(target, copy);
}

// The oldest copies from before `day` go while more than kKeep are left.
bool Prune(const QString& databasePath, const QDate& day, QList<SCopy>& copies) {
    bool pruned = false;
    while (copies.size() > CBackup::kKeep && copies.first().day < day &&
           QFile::remove(Beside(databasePath, copies.first().name))) {
        copies.removeFirst();
        pruned = true;
    }
    return pruned;
}

}  // namespace

QString CBackup::CopyPath(const QString& databasePath, const QDate& day) {
    const QFileInfo info(databasePath);
    return info.absolutePath() + u'/' + info.completeBaseName() + u'-' + day.toString(Qt::ISODate) +
           QStringLiteral(".cdb");
}

QString CBackup::RecordPath(const QString& databasePath) {
    return Beside(databasePath, QFileInfo(databasePath).fileName() + QStringLiteral(".copies"));
}

QStringList CBackup::Copies(const QString& databasePath) {
    QStringList paths;
    for (const SCopy& copy : RecordedCopies(databasePath)) paths << Beside(databasePath, copy.name);
    return paths;
}

bool CBackup::MakeDailyCopy(sqlite3* db, const QString& databasePath, const QDate& day) {
    QList<SCopy> copies = RecordedCopies(databasePath);
    const auto later =
        std::find_if(copies.begin(), copies.end(), [&](const SCopy& copy) { return copy.day >= day; });
    if (later != copies.end() && later->day == day) {
        // A record that still lists removed copies is harmless: they are no longer found.
        if (Prune(databasePath, day, copies))
            WriteRecord(databasePath, copies);
        return true;
    }
    SCopy added;
    added.day = day;
    if (!WriteNewCopy(db, CopyPath(databasePath, day), added))
        return false;
    copies.insert(later, added);
    Prune(databasePath, day, copies);
    if (WriteRecord(databasePath, copies))
        return true;
    // A copy left out of the record would never be pruned.
    QFile::remove(CopyPath(databasePath, day));
    return false;
}
