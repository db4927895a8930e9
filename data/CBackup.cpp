#include "data/CBackup.h"

#include "data/CAdoConnection.h"
#include "data/SqlHelpers.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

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

// Where the record that lists a copy on its way is written before the copy is kept.
QString StagedRecordPath(const QString& databasePath) {
    return Beside(databasePath,
                  u'.' + QFileInfo(CBackup::RecordPath(databasePath)).fileName() + QStringLiteral(".next"));
}

// Replaced as a whole, so that a cut-off write never loses the list; a link there is not followed.
bool WriteRecord(const QString& path, const QList<SCopy>& copies) {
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

// Nothing at all holds `path`, not even a link that leads nowhere.
bool IsFree(const QString& path) {
    const QFileInfo info(path);
    return !info.exists() && !info.isSymLink();
}

// The oldest copies from before `day` go while more than kKeep are left.
bool PruneOlder(const QString& databasePath, const QDate& day, QList<SCopy>& copies) {
    bool pruned = false;
    while (copies.size() > CBackup::kKeep && copies.first().day < day &&
           QFile::remove(Beside(databasePath, copies.first().name))) {
        copies.removeFirst();
        pruned = true;
    }
    return pruned;
}

// The record with `added` among `copies` in the order of days, written where Keep finds it.
bool StageRecord(const QString& databasePath, QList<SCopy> copies, const SCopy& added) {
    copies.insert(
        std::find_if(copies.begin(), copies.end(), [&](const SCopy& copy) { return copy.day > added.day; }),
        added);
    return WriteRecord(StagedRecordPath(databasePath), copies);
}

// Starts the pages written so far on their way to the disk without waiting for them, so that the
// disk writes while the copy goes on and the sync at its end finds little left.
void StartWriteBack(int fd) {
#ifdef __linux__
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE);
#else
    Q_UNUSED(fd);
#endif
}

// Copies the database at `source` into the empty file `work`, a step at a time until `stop` is
// asked for. SQLITE_DONE when the copy is whole.
int CopyInto(const QString& source, const QFile& work, const std::stop_token& stop) {
    sqlite3* from = nullptr;
    sqlite3* to = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(source).constData(), &from,
                             SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(from, CAdoConnection::kBusyTimeoutMs);
        rc = sqlite3_open_v2(QFile::encodeName(work.fileName()).constData(), &to,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    }
    // No journal and no syncs of SQLite's own: a work file that is not finished is thrown away, and
    // a finished one is synced once.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(to, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
    sqlite3_backup* backup = rc == SQLITE_OK ? sqlite3_backup_init(to, "main", from, "main") : nullptr;
    if (rc == SQLITE_OK && !backup)
        rc = sqlite3_errcode(to);
    while (rc == SQLITE_OK) {
        rc = stop.stop_requested() ? SQLITE_INTERRUPT : sqlite3_backup_step(backup, CBackup::kPagesPerStep);
        if (rc == SQLITE_OK)
            StartWriteBack(work.handle());
    }
    if (backup && sqlite3_backup_finish(backup) != SQLITE_OK && rc == SQLITE_DONE)
        rc = sqlite3_errcode(to);
    // Closed while the work file's own handle is still open: closing that first would drop
    // SQLite's locks on the file.
    if (sqlite3_close(to) != SQLITE_OK && rc == SQLITE_DONE)
        rc = SQLITE_ERROR;
    sqlite3_close(from);
    return rc;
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

QString CBackup::WorkPath(const QString& databasePath) {
    return Beside(databasePath, u'.' + QFileInfo(databasePath).fileName() + QStringLiteral(".copy"));
}

CBackup::CBackup(const QString& databasePath, const QDate& day) : m_databasePath(databasePath), m_day(day) {}

CBackup::~CBackup() {
    if (m_worker.joinable()) {
        m_worker.request_stop();
        m_worker.join();
    }
    if (m_outcome == Outcome::Whole) {
        QFile::remove(WorkPath(m_databasePath));
        QFile::remove(StagedRecordPath(m_databasePath));
    }
}

void CBackup::Start() {
    if (m_started)
        return;
    m_started = true;
    m_worker = std::jthread([this](const std::stop_token& stop) { m_outcome = Prepare(stop); });
}

CBackup::Outcome CBackup::Prepare(const std::stop_token& stop) {
    const QList<SCopy> copies = RecordedCopies(m_databasePath);
    if (std::any_of(copies.begin(), copies.end(), [&](const SCopy& copy) { return copy.day == m_day; }))
        return Outcome::Made;
    if (!IsFree(CopyPath(m_databasePath, m_day)))
        return Outcome::Failed;
    // What a run that ended during its copy left there goes. Anything but a file (a folder) stays
    // and fails the copy, and the work file is never one another program put in its place.
    QFile work(WorkPath(m_databasePath));
    QFile::remove(work.fileName());
    if (!work.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return Outcome::Failed;
    m_error = CopyInto(m_databasePath, work, stop);
    // On the disk before it can be listed, so that a power cut never leaves a listed copy cut short.
    SCopy added;
    added.name = QFileInfo(CopyPath(m_databasePath, m_day)).fileName();
    added.day = m_day;
    if (m_error == SQLITE_DONE && ::fdatasync(work.handle()) == 0 && IdentityOf(work.fileName(), added) &&
        StageRecord(m_databasePath, copies, added))
        return Outcome::Whole;
    work.close();
    QFile::remove(work.fileName());
    QFile::remove(StagedRecordPath(m_databasePath));
    return Outcome::Failed;
}

bool CBackup::Keep() {
    if (!m_started) {
        m_started = true;
        m_outcome = Prepare(std::stop_token());
    } else if (m_worker.joinable()) {
        m_worker.join();
    }
    if (m_error != SQLITE_OK && m_error != SQLITE_DONE)
        TraceComError(m_error);
    m_error = SQLITE_OK;
    if (m_outcome == Outcome::Whole)
        m_outcome = PutInPlace() ? Outcome::Made : Outcome::Failed;
    return m_outcome == Outcome::Made;
}

bool CBackup::PutInPlace() {
    const QString work = WorkPath(m_databasePath);
    const QString staged = StagedRecordPath(m_databasePath);
    const QString target = CopyPath(m_databasePath, m_day);
    const QString record = RecordPath(m_databasePath);
    // Looked at again: the name may have been taken since the copy began. A link in the record's
    // place is not replaced.
    if (IsFree(target) && !QFileInfo(record).isSymLink() && QFile::rename(work, target)) {
        if (::rename(QFile::encodeName(staged).constData(), QFile::encodeName(record).constData()) == 0)
            return true;
        // A copy left out of the record would never be pruned.
        QFile::remove(target);
    }
    QFile::remove(work);
    QFile::remove(staged);
    return false;
}

void CBackup::Prune() {
    if (m_outcome == Outcome::Made)
        m_worker = std::jthread([this] { RemoveOlderCopies(); });
}

void CBackup::RemoveOlderCopies() {
    // A record that still lists removed copies is harmless: they are no longer found.
    QList<SCopy> copies = RecordedCopies(m_databasePath);
    if (PruneOlder(m_databasePath, m_day, copies))
        WriteRecord(RecordPath(m_databasePath), copies);
}
