/*
 * Builds a line edit with two small tool buttons laid over its right edge. Button clicks and the
 * Up and Down keys both end in StepBy(), the one place that reads the text as a number, clamps it
 * and writes it back.
 */
#include "platform/CSpinEdit.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <QToolButton>

#include <algorithm>

CSpinEdit::CSpinEdit(QWidget* parent)
    : QLineEdit(parent), m_up(new QToolButton(this)), m_down(new QToolButton(this)) {
    m_up->setArrowType(Qt::UpArrow);
    m_down->setArrowType(Qt::DownArrow);
    // The arrows show no text: a screen reader names them by what they do.
    m_up->setAccessibleName(tr("Increase"));
    m_down->setAccessibleName(tr("Decrease"));
    for (QToolButton* button : {m_up, m_down}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoRepeat(true);
        button->setCursor(Qt::ArrowCursor);
    }
    connect(m_up, &QToolButton::clicked, this, [this] { StepBy(1); });
    connect(m_down, &QToolButton::clicked, this, [this] { StepBy(-1); });
    // Keeps the text clear of the arrows: 15 pixels of button and 1 beside it, as resizeEvent()
    // places them.
    setTextMargins(0, 0, 16, 0);
}

// std::clamp in StepBy() needs lo to be no greater than hi.
void CSpinEdit::SetSpinRange(int lo, int hi) {
    m_lo = lo;
    m_hi = hi;
}

void CSpinEdit::SetDigitsOnly(bool digitsOnly) {
    setValidator(digitsOnly ? new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this) : nullptr);
}

// Text that is no number, the empty text too, becomes the low end on a step up and the high end on
// a step down. With the range 0 to 100, 250 stepped down gives 249, clamped to 100.
void CSpinEdit::StepBy(int steps) {
    bool ok = false;
    const int current = text().trimmed().toInt(&ok);
    // Summed in 64 bits: a typed 2147483647 stepped up must not overflow.
    const qint64 next =
        ok ? std::clamp<qint64>(qint64(current) + steps, m_lo, m_hi) : (steps > 0 ? m_lo : m_hi);
    setText(QString::number(next));
    selectAll();
}

void CSpinEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        StepBy(event->key() == Qt::Key_Up ? 1 : -1);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void CSpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    const int w = 15;
    const int h = height() / 2;
    m_up->setGeometry(width() - w - 1, 1, w, h - 1);
    m_down->setGeometry(width() - w - 1, h, w, height() - h - 1);
}
