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
    // Enter is the sheet's: a page has no buttons of its own and would take the key.
    void keyPressEvent(QKeyEvent* event) override;

private:
    CPropertySheetEx* Sheet() const;
};
