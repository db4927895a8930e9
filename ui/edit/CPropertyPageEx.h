#pragma once

#include "platform/CDialog.h"

class CPropertySheetEx;

// A page of a CPropertySheetEx: its own data exchange and initialisation (run when the sheet first
// shows it), while OK and Cancel from inside the page end the whole sheet.
class CPropertyPageEx : public CDialog {
    Q_OBJECT
public:
    explicit CPropertyPageEx(const QString& caption, QWidget* parent = nullptr);

    void reject() override;

protected:
    void OnOK() override;

private:
    CPropertySheetEx* Sheet() const;
};
