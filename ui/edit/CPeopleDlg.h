#pragma once

#include "ui/edit/CNamedItemDlg.h"

// Edits one existing role (working mode Roles) or person (any other mode): name, priority, note.
class CPeopleDlg : public CNamedItemDlg {
    Q_OBJECT
public:
    explicit CPeopleDlg(QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    static QString Table();
};
