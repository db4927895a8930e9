#pragma once

#include "ui/edit/CPropertyPageEx.h"
#include "ui/edit/TimeEntryFields.h"

class CAutoComboBox;
class CSpinEdit;
class QDateEdit;
class QLineEdit;

// The "Required" page of the time-entry sheet: primary role, importance, urgency, description,
// key person, duration and date. It writes nothing; the save steps use its members.
class CTimeRegister1 : public CPropertyPageEx, public TimeEntryRequired {
    Q_OBJECT
public:
    explicit CTimeRegister1(QWidget* parent = nullptr);

    // Starts over for another entry: the fields of a new page, empty boxes, and initialisation
    // again at the next show.
    void Reset();

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;

private:
    void LoadEntry();
    void OnRoleLeft();
    void OnPersonLeft();
    void ResolveOnLeave(const QString& table, QString& name, QString& id, QString& idFor);
    void SetChanged() { m_changed = 1; }

    CAutoComboBox* m_roleCombo;
    CSpinEdit* m_importanceSpin;
    CSpinEdit* m_urgencySpin;
    QLineEdit* m_descriptionEdit;
    CAutoComboBox* m_personCombo;
    CSpinEdit* m_hoursSpin;
    CSpinEdit* m_minutesSpin;
    QDateEdit* m_dateEdit;
};
