#pragma once

#include "data/UndoHistory.h"

#include <QObject>
#include <QString>

class CChangeRecorder;
class QWidget;

// The changes the window made in this run, for its Undo and Redo: each kept as the recorder saw
// it, under a name such as "delete of 'Team meeting'" that the menu items show after their verb.
// An undo or a redo that cannot be done is told and changes nothing.
class CChangeHistory : public QObject {
    Q_OBJECT
public:
    explicit CChangeHistory(QObject* parent = nullptr) : QObject(parent) {}

    // The names of the kinds of change, given the description or the name they concern.
    static QString NewEntryName(const QString& description);
    static QString EditName(const QString& name);
    static QString DeleteName(const QString& name);

    // Ends `recorder`'s recording and keeps what it recorded as one change; nothing written is no
    // change.
    void Add(CChangeRecorder& recorder, const QString& name);

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    // The menu items' texts: "&Undo delete of 'Team meeting'", "&Undo" when there is nothing.
    QString UndoText() const;
    QString RedoText() const;

    // Takes back the newest change, or makes the newest undone one again; true when the file
    // changed. A change whose rows were changed since by another program is refused and told
    // above `parent`, as is a file that could not be changed.
    bool Undo(QWidget* parent);
    bool Redo(QWidget* parent);

signals:
    // A change was added, undone or redone.
    void Changed();

private:
    bool Tell(QWidget* parent, UndoHistory::Result result, const QString& refusal);

    UndoHistory m_history;
};
