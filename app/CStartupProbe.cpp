#include "app/CStartupProbe.h"

#include "app/AppState.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <chrono>
#include <cstdio>

void CStartupProbe::InstallIfRequested(QWidget* listViewport) {
    if (qEnvironmentVariable("KAIROVA_STARTUP_PROBE") != QLatin1String("1") || !listViewport)
        return;
    listViewport->installEventFilter(new CStartupProbe(listViewport));
}

bool CStartupProbe::eventFilter(QObject* watched, QEvent* event) {
    // The list is built when ListDirty has been cleared; the paint after that shows its rows.
    if (event->type() != QEvent::Paint || ListDirty || m_done)
        return QObject::eventFilter(watched, event);
    m_done = true;
    // The list paints here, so that the time read next is the time its rows were drawn.
    watched->event(event);
    // steady_clock is CLOCK_MONOTONIC on Linux, the clock the benchmark reads before the start.
    const long long paintedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                    std::chrono::steady_clock::now().time_since_epoch())
                                    .count();
    std::fprintf(stderr, "kairova: list painted %lld\n", paintedNs);
    std::fflush(stderr);
    QMetaObject::invokeMethod(
        this, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    return true;
}
