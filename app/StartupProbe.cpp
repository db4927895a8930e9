#include "app/StartupProbe.h"

#include "app/CFirstListPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// steady_clock is CLOCK_MONOTONIC on Linux, the clock the benchmark reads before the start.
void WriteTime(const char* what) {
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                             std::chrono::steady_clock::now().time_since_epoch())
                             .count();
    std::fprintf(stderr, "kairova: %s %lld\n", what, ns);
    std::fflush(stderr);
}

// Writes the time every paint of the program's widgets is done: the paint is delivered here, the
// usual way, and then told.
class CPaintWatch : public QObject {
public:
    explicit CPaintWatch(QObject* parent) : QObject(parent) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint || m_delivering || !watched->isWidgetType())
            return false;
        m_delivering = true;
        QCoreApplication::sendEvent(watched, event);
        m_delivering = false;
        WriteTime("painted");
        return true;
    }

private:
    bool m_delivering = false;
};

}  // namespace

void InstallStartupProbeIfRequested(CFirstListPaint& firstPaint) {
    const QString probe = qEnvironmentVariable("KAIROVA_STARTUP_PROBE");
    const bool end = probe == QLatin1String("1");
    if (probe == QLatin1String("second")) {
        new CPaintWatch(qApp);
        QTimer::singleShot(1000, qApp, [] { QCoreApplication::exit(0); });
    } else if (!end && probe != QLatin1String("open")) {
        return;
    }
    QObject::connect(&firstPaint, &CFirstListPaint::Painted, [end] {
        WriteTime("list painted");
        if (end)
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
}
