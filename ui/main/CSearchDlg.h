#pragma once

#include "platform/CDialog.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QLineEdit;

// Asks for a text and whether to look for it in the entries' descriptions, notes or both.
class CSearchDlg : public CDialog {
    Q_OBJECT
public:
    explicit CSearchDlg(QWidget* parent = nullptr);

    QString m_findText;
    bool m_inDescription = true;
    bool m_inNote = false;

    // The condition on TimeRegister for the choices (SearchCondition).
    void Condition(QString& condition, QStringList& params) const;

protected:
    void OnInitDialog() override;
    bool DoDataExchange(bool save) override;
    void OnOK() override;

private:
    QLineEdit* m_findEdit;
    QCheckBox* m_descriptionCheck;
    QCheckBox* m_noteCheck;
};
