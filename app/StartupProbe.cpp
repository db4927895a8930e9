#include "app/StartupProbe.h"

#include "app/CFirstListPaint.h"

#include <QCoreApplication>

#include <chrono>
#include <cstdio>

void InstallStartupProbeIfRequested(CFirstListPaint& firstPaint) {
    const QString probe = qEnvironmentVariable("KAIROVA_STARTUP_PROBE");
    const bool end = probe == QLatin1String("1");
    if (!end && probe != QLatin1String("open"))
        return;
    QObject::connect(&firstPaint, &CFirstListPaint::Painted, [end] {
        // steady_clock is CLOCK_MONOTONIC on Linux, the clock the benchmark reads before the start.
        const long long paintedNs = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count();
        std::fprintf(stderr, "kairova: list painted %lld\n", paintedNs);
        std::fflush(stderr);
        if (end)
            QMetaObject::invokeMethod(
                qApp, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
    });
}
