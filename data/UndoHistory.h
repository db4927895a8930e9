#pragma once

#include <QByteArray>
#include <QString>

#include <deque>

class CAdoConnection;

// The changes of this run that can be taken back and made again, newest last, each with the text
// that names it ("delete of 'Team meeting'"). A change is kept as its changeset (CChangeRecorder):
// an undo restores exactly the rows it removed or changed, under their own IDs, and removes the
// rows it added, in one transaction; a redo makes the change again. When the rows are no longer
// as the change left them (another program changed them since), nothing is done.
class UndoHistory {
public:
    // The oldest change goes when a newer one would make more.
    static constexpr size_t kMostChanges = 200;

    enum class Result { Done, ChangedSince, Failed, Nothing };

    // Adds a change just made (an empty changeset is no change); what was undone can no longer be
    // redone.
    void Add(const QString& name, const QByteArray& changeset);
    void Clear();

    bool CanUndo() const { return !m_done.empty(); }
    bool CanRedo() const { return !m_undone.empty(); }
    // The name of the change Undo or Redo would take back or make again.
    QString UndoName() const;
    QString RedoName() const;

    Result Undo(CAdoConnection& connection);
    Result Redo(CAdoConnection& connection);

private:
    struct Change {
        QString name;
        QByteArray changeset;
    };

    // Applies the newest change of `from`, inverted to take it back, and moves it over to `to`.
    static Result Move(CAdoConnection& connection, std::deque<Change>& from, std::deque<Change>& to,
                       bool invert);
    // Applies `changeset` as it stands or inverted.
    static Result Apply(CAdoConnection& connection, const QByteArray& changeset, bool invert);

    std::deque<Change> m_done;
    std::deque<Change> m_undone;
};
