#pragma once

#include <QObject>

// Tells once that the main list has been painted with its rows for the first time (the first
// paint after the list was built), right after that paint. The start-up work that the first
// screen does not need waits for it.
class CFirstListPaint : public QObject {
    Q_OBJECT
public:
    // Watches `listViewport`; deletes itself once it has told.
    explicit CFirstListPaint(QWidget* listViewport);

signals:
    // Sent from within the paint: connect queued for work that may show a window.
    void Painted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_done = false;
};
