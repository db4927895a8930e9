#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <thread>

// The dated copies of the database kept beside it: "<name>-YYYY-MM-DD.cdb", one a day, the last
// seven. Copies are made with SQLite's backup API, never by copying the file, so a copy is always
// a consistent database. Only copies the program wrote are ever removed: each is listed in a
// record beside them with the identity (inode and modification time) its file had when written,
// and a file that no longer matches its line, or was never listed, is the user's and stays,
// whatever its name.
//
// An object is one day's copy on its way. It is taken in a thread of its own, through a read-only
// connection of its own, into a hidden work file that is synced to the disk; the day's first
// change then only moves it under the day's name and lists it. So a copy under a day's name is
// always whole, and holds the state before that day's first change, as long as the program writes
// nothing before Keep.
class CBackup {
public:
    static constexpr int kKeep = 7;
    // Pages copied in one step: a megabyte at SQLite's default page size. After each step a stop is
    // noticed and the pages written start on their way to the disk.
    static constexpr int kPagesPerStep = 256;

    // The copy's path for `day` beside `databasePath`.
    static QString CopyPath(const QString& databasePath, const QDate& day);

    // The record of the copies written beside `databasePath`: "<database file name>.copies".
    static QString RecordPath(const QString& databasePath);

    // The hidden file a copy is written to before it is kept: ".<database file name>.copy". One
    // left by a run that ended during its copy is replaced by the next copy.
    static QString WorkPath(const QString& databasePath);

    // The copies the program wrote beside `databasePath` that are still as it wrote them, oldest
    // first.
    static QStringList Copies(const QString& databasePath);

    // The copy of `day` of the database at `databasePath`, not begun.
    CBackup(const QString& databasePath, const QDate& day);
    // Stops the copy and waits for its thread; a copy not kept goes, with its work file.
    ~CBackup();
    CBackup(const CBackup&) = delete;
    CBackup& operator=(const CBackup&) = delete;

    QDate Day() const { return m_day; }

    // Begins taking the copy in the background, unless the program made the day's copy already.
    void Start();

    // Waits for the copy to be whole (taking it here when Start was not called), then moves it
    // under the day's name and lists it in the record, never over anything already there (a file,
    // folder or link of the user's under that name). True when the day's copy is there (made now or
    // earlier: the first copy of a day holds the day's oldest state); false when it could not be
    // made. The database is never changed, and the older copies stay until Prune.
    bool Keep();

    // After Keep, in the background: removes the oldest of the program's copies from before the day
    // while more than kKeep are left; the day's own copy and any dated later stay.
    void Prune();

private:
    enum class Outcome { None, Whole, Made, Failed };

    // The work of the copy's thread (or of Keep): the copy taken, synced and its line staged.
    Outcome Prepare(const std::stop_token& stop);
    bool PutInPlace();
    void RemoveOlderCopies();

    QString m_databasePath;
    QDate m_day;
    bool m_started = false;
    // Written by the thread, read after it has been joined.
    Outcome m_outcome = Outcome::None;
    int m_error = 0;
    std::jthread m_worker;
};
