#include "ui/main/CChangeHistory.h"

#include "data/CAdoConnection.h"
#include "data/CChangeRecorder.h"
#include "platform/Prompts.h"
#include "resources/StringTable.h"

namespace {

// A menu item shows this much of a long description.
constexpr qsizetype kLongestShownName = 40;

QString Shown(const QString& name) {
    const QString simple = name.simplified();
    return simple.size() <= kLongestShownName ? simple : simple.left(kLongestShownName - 1) + QChar(0x2026);
}

// A name's ampersands are its own, not the item's shortcut mark.
QString ItemText(const QString& verb, const QString& verbAndName, const QString& name) {
    if (name.isEmpty())
        return verb;
    return verbAndName.arg(QString(name).replace(u'&', QStringLiteral("&&")));
}

}  // namespace

QString CChangeHistory::NewEntryName(const QString& description) {
    //: Named by the Undo and Redo items: "Undo new entry 'Team meeting'".
    return tr("new entry '%1'").arg(Shown(description));
}

QString CChangeHistory::EditName(const QString& name) {
    //: Named by the Undo and Redo items: "Undo edit of 'Team meeting'".
    return tr("edit of '%1'").arg(Shown(name));
}

QString CChangeHistory::DeleteName(const QString& name) {
    //: Named by the Undo and Redo items: "Undo delete of 'Team meeting'".
    return tr("delete of '%1'").arg(Shown(name));
}

void CChangeHistory::Add(CChangeRecorder& recorder, const QString& name) {
    m_history.Add(name, recorder.Take());
    emit Changed();
}

QString CChangeHistory::UndoText() const {
    //: The Undo item with the change it takes back: "Undo delete of 'Team meeting'".
    return ItemText(tr("&Undo"), tr("&Undo %1"), m_history.UndoName());
}

QString CChangeHistory::RedoText() const {
    //: The Redo item with the change it makes again: "Redo delete of 'Team meeting'".
    return ItemText(tr("&Redo"), tr("&Redo %1"), m_history.RedoName());
}

bool CChangeHistory::Undo(QWidget* parent) {
    const QString name = m_history.UndoName();
    return Tell(parent, m_history.Undo(AppDatabase),
                tr("Cannot undo the %1: its records have been changed since, by another program. Nothing "
                   "was changed.")
                    .arg(name));
}

bool CChangeHistory::Redo(QWidget* parent) {
    const QString name = m_history.RedoName();
    return Tell(parent, m_history.Redo(AppDatabase),
                tr("Cannot redo the %1: its records have been changed since, by another program. Nothing "
                   "was changed.")
                    .arg(name));
}

bool CChangeHistory::Tell(QWidget* parent, UndoHistory::Result result, const QString& refusal) {
    switch (result) {
        case UndoHistory::Result::Done:
            emit Changed();
            return true;
        case UndoHistory::Result::ChangedSince:
            Prompts::MessageBox(parent, refusal, LoadString(IDS_ATTENTION), MsgIcon::Exclamation);
            return false;
        case UndoHistory::Result::Failed:
            Prompts::MessageBox(parent, LoadString(IDS_DATABASE_ERROR), LoadString(IDS_WARNING),
                                MsgIcon::Stop);
            return false;
        case UndoHistory::Result::Nothing:
            break;
    }
    return false;
}
