/*
 * Builds the three-button question and translates the button clicked into an Answer. The caller
 * runs the box first and then reads Chosen, while Button maps the other way, from an answer to its
 * button.
 */
#include "ui/main/CAwayQuestion.h"

#include "resources/StringTable.h"

#include <QPushButton>

CAwayQuestion::CAwayQuestion(qint64 awaySeconds, QWidget* parent) : QMessageBox(parent) {
    setObjectName(QStringLiteral("awayQuestion"));
    setIcon(QMessageBox::Question);
    setWindowTitle(LoadString(IDS_ATTENTION));
    // Rounds to the nearest minute: 89 seconds give 119 / 60 = 1, 90 give 120 / 60 = 2, and under
    // 30 give 0, worded as a plural.
    const qint64 minutes = (awaySeconds + 30) / 60;
    setText(minutes == 1 ? tr("You were away 1 minute. Keep it, discard it, or stop the timer at the moment "
                              "you left?")
                         : tr("You were away %1 minutes. Keep them, discard them, or stop the timer at the "
                              "moment you left?")
                               .arg(minutes));
    m_keep = addButton(tr("Keep"), QMessageBox::AcceptRole);
    m_discard = addButton(tr("Discard"), QMessageBox::DestructiveRole);
    m_stop = addButton(tr("Stop when I left"), QMessageBox::ActionRole);
    m_keep->setObjectName(QStringLiteral("keep"));
    m_discard->setObjectName(QStringLiteral("discard"));
    m_stop->setObjectName(QStringLiteral("stop"));
    setDefaultButton(qobject_cast<QPushButton*>(m_keep));
    // No button has the reject role, so Qt would find no escape button by itself and Esc would do
    // nothing.
    setEscapeButton(m_keep);
}

CAwayQuestion::Answer CAwayQuestion::Chosen() const {
    if (clickedButton() == m_discard)
        return Answer::Discard;
    if (clickedButton() == m_stop)
        return Answer::Stop;
    return Answer::Keep;
}

QAbstractButton* CAwayQuestion::Button(Answer answer) const {
    switch (answer) {
        case Answer::Discard:
            return m_discard;
        case Answer::Stop:
            return m_stop;
        case Answer::Keep:
            break;
    }
    return m_keep;
}
