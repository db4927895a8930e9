#pragma once

#include <QLabel>
#include <QString>

// A one-line label that shows as much of its text as its width holds, ending in an ellipsis where
// it is cut, and the whole text as its tip. It asks for no more width than its shortest form.
class CElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit CElidedLabel(QWidget* parent = nullptr);

    void SetFullText(const QString& text);
    QString FullText() const { return m_fullText; }

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void Elide();

    QString m_fullText;
};
