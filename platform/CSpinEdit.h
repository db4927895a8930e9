#pragma once

#include <QLineEdit>

class QToolButton;

// An edit box with an up-down control at its right edge. The arrows and the Up/Down keys step
// the number within the spin range and write it without thousands separators; what is typed is
// left alone (digits only when asked), so the dialog's range check decides on OK.
class CSpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit CSpinEdit(QWidget* parent = nullptr);

    void SetSpinRange(int lo, int hi);
    void SetDigitsOnly(bool digitsOnly);
    void StepBy(int steps);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* m_up;
    QToolButton* m_down;
    int m_lo = 0;
    int m_hi = 100;
};
