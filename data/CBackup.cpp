#include "data/CBackup.h"

#include "data/SqlHelpers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

QRegularExpression CopyPattern(const QString& baseName) {
    return QRegularExpression(
        QStringLiteral("^%1-\\d{4}-\\d{2}-\\d{2}\\.cdb$").arg(QRegularExpression::escape(baseName)));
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

}  // namespace

QString CBackup::CopyPath(const QString& databasePath, const QDate& day) {
    const QFileInfo info(databasePath);
    return info.absolutePath() + u'/' + info.completeBaseName() + u'-' + day.toString(Qt::ISODate) +
           QStringLiteral(".cdb");
}

QStringList CBackup::Copies(const QString& databasePath) {
    const QFileInfo info(databasePath);
    const QRegularExpression pattern = CopyPattern(info.completeBaseName());
    QStringList copies;
    for (const QString& name : QDir(info.absolutePath()).entryList(QDir::Files, QDir::Name)) {
        if (pattern.match(name).hasMatch())
            copies << info.absolutePath() + u'/' + name;
    }
    return copies;  // ISO dates sort by name
}

bool CBackup::MakeDailyCopy(sqlite3* db, const QString& databasePath, const QDate& day) {
    const QString target = CopyPath(databasePath, day);
    if (!QFileInfo::exists(target)) {
        const QString partial = target + QStringLiteral(".part");
        QFile::remove(partial);
        if (!WriteCopy(db, partial) || !QFile::rename(partial, target)) {
            QFile::remove(partial);
            return false;
        }
    }
    QStringList copies = Copies(databasePath);
    while (copies.size() > kKeep) QFile::remove(copies.takeFirst());
    return true;
}
