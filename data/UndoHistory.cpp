/*
 * Keeps changes in force and changes taken back on two stacks, newest last, and shifts the newest
 * from one to the other. Undo and Redo both go through Move, which has Apply run the changeset and
 * shifts it only when that succeeded, so a failed try leaves both stacks as they were.
 */
#include "data/UndoHistory.h"

#include "data/CAdoConnection.h"
#include "data/SqliteSession.h"

namespace {

// Any row that is not as the change expects it stops the whole change.
int StopOnConflict(void*, int, sqlite3_changeset_iter*) {
    return SQLITE_CHANGESET_ABORT;
}

}  // namespace

void UndoHistory::Add(const QString& name, const QByteArray& changeset) {
    if (changeset.isEmpty())
        return;
    m_undone.clear();
    m_done.push_back({name, changeset});
    // Checking here is enough: the undone changes are gone by now and Move only shifts, so both
    // stacks together never exceed kMostChanges. A 201st change pushes out the oldest.
    if (m_done.size() > kMostChanges)
        m_done.pop_front();
}

void UndoHistory::Clear() {
    m_done.clear();
    m_undone.clear();
}

QString UndoHistory::UndoName() const {
    return m_done.empty() ? QString() : m_done.back().name;
}

QString UndoHistory::RedoName() const {
    return m_undone.empty() ? QString() : m_undone.back().name;
}

UndoHistory::Result UndoHistory::Undo(CAdoConnection& connection) {
    return Move(connection, m_done, m_undone, true);
}

UndoHistory::Result UndoHistory::Redo(CAdoConnection& connection) {
    return Move(connection, m_undone, m_done, false);
}

UndoHistory::Result UndoHistory::Move(CAdoConnection& connection, std::deque<Change>& from,
                                      std::deque<Change>& to, bool invert) {
    if (from.empty())
        return Result::Nothing;
    const Result result = Apply(connection, from.back().changeset, invert);
    if (result == Result::Done) {
        // Copied before the pop, which destroys the original.
        to.push_back(from.back());
        from.pop_back();
    }
    return result;
}

UndoHistory::Result UndoHistory::Apply(CAdoConnection& connection, const QByteArray& changeset, bool invert) {
    sqlite3* db = connection.Handle();
    // Refused inside an open transaction: its rollback would take the change back while the stacks
    // count it as moved.
    if (!db || connection.TransactionDepth() > 0)
        return Result::Failed;
    // Shares its bytes with the stored changeset until data() detaches it below, so SQLite's
    // non-const pointer never reaches the stored copy.
    QByteArray apply = changeset;
    if (invert) {
        int size = 0;
        void* inverted = nullptr;
        if (sqlite3changeset_invert(int(changeset.size()), changeset.constData(), &size, &inverted) !=
            SQLITE_OK)
            return Result::Failed;
        apply = QByteArray(static_cast<const char*>(inverted), size);
        // SQLite allocated this buffer, so SQLite has to free it; the QByteArray holds its own
        // copy.
        sqlite3_free(inverted);
    }
    connection.BeforeChange();
    // The changes go in as one savepoint of their own: all of them, or none when one row stops them.
    const int rc =
        sqlite3changeset_apply(db, int(apply.size()), apply.data(), nullptr, StopOnConflict, nullptr);
    if (rc == SQLITE_ABORT)
        return Result::ChangedSince;
    return rc == SQLITE_OK ? Result::Done : Result::Failed;
}
