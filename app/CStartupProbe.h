#pragma once

#include <QObject>

// For measuring start-up: when the environment asks for it (KAIROVA_STARTUP_PROBE=1), the first
// paint of the main list once it holds its rows writes "kairova: list painted <ns>" to standard
// error, <ns> being the monotonic clock in nanoseconds when that paint was done, and then ends the
// program (so whoever measures need not wait, and the ending is not part of the figure).
class CStartupProbe : public QObject {
    Q_OBJECT
public:
    // Watches `listViewport` when the environment asks for it; does nothing otherwise.
    static void InstallIfRequested(QWidget* listViewport);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using QObject::QObject;
    bool m_done = false;
};
