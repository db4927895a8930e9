/*
 * Keeps the full text apart from the displayed one and cuts it afresh whenever the text or the
 * label's size changes.
 */
#include "ui/main/CElidedLabel.h"

#include <QFontMetrics>
#include <QResizeEvent>

CElidedLabel::CElidedLabel(QWidget* parent) : QLabel(parent) {
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

void CElidedLabel::SetFullText(const QString& text) {
    m_fullText = text;
    setToolTip(text);
    Elide();
}

QSize CElidedLabel::minimumSizeHint() const {
    // QLabel's own minimum would follow the shown text and stop a layout from shrinking the label
    // further.
    return QSize(0, QLabel::minimumSizeHint().height());
}

void CElidedLabel::resizeEvent(QResizeEvent* event) {
    QLabel::resizeEvent(event);
    Elide();
}

void CElidedLabel::Elide() {
    const int room = contentsRect().width() - 2 * margin();
    setText(fontMetrics().elidedText(m_fullText, Qt::ElideRight, std::max(0, room)));
}
