#pragma once

#include "ui/edit/CPropertyPageEx.h"

#include <QDateTime>
#include <QString>

class CAutoComboBox;
class CSpinEdit;
class QDateEdit;
class QLineEdit;

// The "Required" page of the time-entry sheet: primary role, importance, urgency, description,
// key person, duration and date. It writes nothing; the save steps use its members.
class CTimeRegister1 : public CPropertyPageEx {
    Q_OBJECT
public:
    explicit CTimeRegister1(QWidget* parent = nullptr);

    int m_changed = 0;
    QString m_personId = QStringLiteral("1");
    QString m_roleId = QStringLiteral("1");
    QString m_entryId;
    int m_isNew = 1;
    unsigned m_hours = 0;
    unsigned m_minutes = 0;
    QString m_role;
    QString m_keyPerson;
    QDateTime m_date;
    unsigned m_importance;
    unsigned m_urgency;
    QString m_description;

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
    // The cleaned names the resolved identifiers stand for: a box whose text no longer matches
    // (emptied, or retyped and confirmed without leaving it) gives its identifier up again.
    QString m_roleIdFor;
    QString m_personIdFor;
};
