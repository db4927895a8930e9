#include "bench/Generator.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

// From starting `kairova` on the 100,000-entry database (current week) to the first paint of its
// list, against a minimal Qt Widgets program that paints one window, both started the same way.
// Each program writes the monotonic time of its paint; its ending is not part of the figure.
namespace {

constexpr int kEntries = 100000;

// The programs write the same clock (steady_clock is CLOCK_MONOTONIC on Linux).
long long MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The nanoseconds written after `line` ("<line> <ns>") in `output`; -1 when there are none.
long long PaintedNs(const QByteArray& output, const QByteArray& line) {
    for (const QByteArray& text : output.split('\n')) {
        if (!text.startsWith(line + ' '))
            continue;
        bool ok = false;
        const long long ns = text.mid(line.size() + 1).trimmed().toLongLong(&ok);
        return ok ? ns : -1;
    }
    return -1;
}

// A private home whose data folder holds a copy of the benchmark database.
class CHome {
public:
    CHome() {
        QDir().mkpath(m_dir.path() + QStringLiteral("/data/Kairova"));
        m_ready = QFile::copy(BenchData::CachedDatabase(kEntries),
                              m_dir.path() + QStringLiteral("/data/Kairova/Kairova.cdb"));
    }
    bool Ready() const { return m_ready; }

    // Starts `program` here and returns the milliseconds from just before the start to the
    // monotonic time the program wrote after `line` when it painted, or -1. The program's ending
    // is waited for (so runs never overlap) but not counted.
    double Run(const QString& program, const QByteArray& line) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KAIROVA_STARTUP_PROBE"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        const long long startNs = MonotonicNs();
        process.start(program, {});
        if (!process.waitForFinished(60000))
            return -1;
        const long long paintedNs = PaintedNs(process.readAllStandardError(), line);
        return paintedNs < startNs ? -1 : double(paintedNs - startNs) / 1e6;
    }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Both in turn in every iteration, so a change in the machine's load shifts both alike; the
// figures are medians, so that one start the machine held up does not move them.
void StartToFirstListPaint(benchmark::State& state) {
    CHome home;
    if (!home.Ready()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    std::vector<double> program, baseline, ratios;
    for (auto _ : state) {
        const double a = home.Run(QStringLiteral(KAIROVA_PROGRAM), "kairova: list painted");
        const double b = home.Run(QStringLiteral(KAIROVA_MINIMAL_WINDOW), "window painted");
        if (a <= 0 || b <= 0) {
            state.SkipWithError("a program did not paint and end");
            return;
        }
        program.push_back(a);
        baseline.push_back(b);
        ratios.push_back(a / b);
        state.SetIterationTime((a + b) / 1000);
    }
    state.counters["kairova_ms"] = Median(program);
    state.counters["minimal_window_ms"] = Median(baseline);
    state.counters["ratio"] = Median(ratios);
}

}  // namespace

BENCHMARK(StartToFirstListPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(31);
