#pragma once

#include "platform/CDialog.h"

#include <QDateTime>

class QCheckBox;
class QDateEdit;

// "Select range of time": an optional lower and an optional upper date of the "In range..."
// period. The pickers stay usable when their box is off, and From may lie after To.
class CTimeRangeDlg : public CDialog {
    Q_OBJECT
public:
    explicit CTimeRangeDlg(QWidget* parent = nullptr);

    bool m_fromEnabled = false;
    bool m_toEnabled = false;
    QDateTime m_from;
    QDateTime m_to;

protected:
    bool DoDataExchange(bool save) override;

private:
    QCheckBox* m_fromCheck;
    QCheckBox* m_toCheck;
    QDateEdit* m_fromEdit;
    QDateEdit* m_toEdit;
};
