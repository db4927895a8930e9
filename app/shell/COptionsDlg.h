#pragma once

#include "platform/CDialog.h"

class CSpinEdit;
class QCheckBox;
class QLabel;

// The Options dialog: the seven user options and the timer's two questions. Confirming applies
// them at once, marks the main list for rebuilding when a display option changed, and writes them
// all to the settings store. Where the desktop reports no idle time, the question about time away
// is shown as not available.
class COptionsDlg : public CDialog {
    Q_OBJECT
public:
    explicit COptionsDlg(QWidget* parent = nullptr);

    // The "Options" command: runs the dialog and, on OK, applies and saves; Cancel writes nothing.
    static void OnOptions(QWidget* parent = nullptr);

    // Takes the dialog's values into AppSettings (setting ListDirty when AlterColor, ColorStrips,
    // MaxGraphItems or the week at a glance changed) and writes them all.
    void ApplyOptions() const;

    bool m_alterColor = false;
    bool m_autoAddNew = false;
    bool m_silent = false;
    bool m_colorStrips = false;
    bool m_weekStrip = false;
    unsigned m_maxGraphItems;
    unsigned m_defaultImportance;
    unsigned m_defaultUrgency;
    unsigned m_awayMinutes;
    unsigned m_forgottenHours;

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
    QCheckBox* m_weekStripCheck;
    CSpinEdit* m_maxGraphItemsEdit;
    CSpinEdit* m_defaultImportanceEdit;
    CSpinEdit* m_defaultUrgencyEdit;
    CSpinEdit* m_awayMinutesEdit;
    CSpinEdit* m_forgottenHoursEdit;
    QLabel* m_awayNote;
};
