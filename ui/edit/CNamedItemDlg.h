#pragma once

#include "platform/CDialog.h"

#include <QString>

#include <functional>

class CSpinEdit;
class QGridLayout;
class QLineEdit;
class QPlainTextEdit;

// Base of the dialogs that edit one stored item of a name list: its name, priority
// (1 to 5) and note, with the title band, and OK and Cancel under the note.
class CNamedItemDlg : public CDialog {
    Q_OBJECT
public:
    int m_changed = 0;
    QString m_itemId;
    QString m_name;
    QString m_note;
    unsigned m_priority = 1;

protected:
    // Makes the name and priority boxes; the derived dialog makes its own controls next, then
    // calls LayOut, so the Tab order follows the rows.
    CNamedItemDlg(const QString& objectName, const QString& caption, QWidget* parent);

    // Name and Priority on top, then the rows `middle` adds from `firstRow` on (it returns the
    // next free row), then the note and the buttons.
    void LayOut(const std::function<int(QGridLayout& grid, int firstRow)>& middle = {});
    // The priority with its range check, then the name and the note.
    bool ExchangeItem(bool save);
    void SetChanged() { m_changed = 1; }

    QLineEdit* m_nameEdit;
    CSpinEdit* m_prioritySpin;
    QPlainTextEdit* m_noteEdit = nullptr;  // made by LayOut
};
