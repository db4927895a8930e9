#pragma once

#include <QMessageBox>

class QAbstractButton;

// The question a running timer asks when the user comes back after an absence: keep the time
// away, discard it, or stop the timer at the moment the user left. Esc keeps it.
class CAwayQuestion : public QMessageBox {
    Q_OBJECT
public:
    enum class Answer { Keep, Discard, Stop };

    CAwayQuestion(qint64 awaySeconds, QWidget* parent = nullptr);

    // What the button that closed the question says; Keep when none did.
    Answer Chosen() const;
    QAbstractButton* Button(Answer answer) const;

private:
    QAbstractButton* m_keep;
    QAbstractButton* m_discard;
    QAbstractButton* m_stop;
};
