#pragma once

#include "platform/CDialog.h"

class CSpinEdit;
class QCheckBox;

// The Options dialog: the seven user options. Confirming applies them at once, marks the main
// list for rebuilding when a display option changed, and writes all seven to the settings store.
class COptionsDlg : public CDialog {
    Q_OBJECT
public:
    explicit COptionsDlg(QWidget* parent = nullptr);

    // The "Options" command: runs the dialog and, on OK, applies and saves; Cancel writes nothing.
    static void OnOptions(QWidget* parent = nullptr);

    // Takes the dialog's values into AppSettings (setting ListDirty when AlterColor, ColorStrips or
    // MaxGraphItems changed) and writes all seven.
    void ApplyOptions() const;

    bool m_alterColor = false;
    bool m_autoAddNew = false;
    bool m_silent = false;
    bool m_colorStrips = false;
    unsigned m_maxGraphItems;
    unsigned m_defaultImportance;
    unsigned m_defaultUrgency;

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    QCheckBox* NewCheck(const QString& text, const char* name);
    CSpinEdit* NewSpin(const char* name);

    QCheckBox* m_alterColorCheck;
    QCheckBox* m_colorStripsCheck;
    QCheckBox* m_silentCheck;
    QCheckBox* m_autoAddNewCheck;
    CSpinEdit* m_maxGraphItemsEdit;
    CSpinEdit* m_defaultImportanceEdit;
    CSpinEdit* m_defaultUrgencyEdit;
};
