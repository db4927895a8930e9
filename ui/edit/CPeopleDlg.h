#pragma once

#include "platform/CDialog.h"

#include <QString>

class CSpinEdit;
class QLineEdit;
class QPlainTextEdit;

// Edits one existing role (working mode Roles) or person (any other mode): name, priority, note.
class CPeopleDlg : public CDialog {
    Q_OBJECT
public:
    explicit CPeopleDlg(QWidget* parent = nullptr);

    int m_changed = 0;
    QString m_itemId;
    QString m_name;
    QString m_note;
    unsigned m_priority = 1;

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    static QString Table();
    void SetChanged() { m_changed = 1; }

    QLineEdit* m_nameEdit;
    CSpinEdit* m_prioritySpin;
    QPlainTextEdit* m_noteEdit;
};
