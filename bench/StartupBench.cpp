#include "bench/Generator.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

// From starting `kairova` on the 100,000-entry database (current week) to the first paint of its
// list, against a minimal Qt Widgets program that paints one window, both started the same way.
namespace {

constexpr int kEntries = 100000;

// A private home whose data folder holds a copy of the benchmark database.
class CHome {
public:
    CHome() {
        QDir().mkpath(m_dir.path() + QStringLiteral("/data/Kairova"));
        m_ready = QFile::copy(BenchData::CachedDatabase(kEntries),
                              m_dir.path() + QStringLiteral("/data/Kairova/Kairova.cdb"));
    }
    bool Ready() const { return m_ready; }

    // Starts `program` here and returns the milliseconds until it wrote `line` and ended, or -1.
    double Run(const QString& program, const QByteArray& line) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("KAIROVA_STARTUP_PROBE"), QStringLiteral("1"));
        process.setProcessEnvironment(environment);
        QElapsedTimer timer;
        timer.start();
        process.start(program, {});
        if (!process.waitForFinished(60000) || !process.readAllStandardError().contains(line))
            return -1;
        return double(timer.nsecsElapsed()) / 1e6;
    }

private:
    QTemporaryDir m_dir;
    bool m_ready = false;
};

// Both in turn in every iteration, so a change in the machine's load shifts both alike.
void StartToFirstListPaint(benchmark::State& state) {
    CHome home;
    if (!home.Ready()) {
        state.SkipWithError("no benchmark database");
        return;
    }
    double program = 0, baseline = 0;
    for (auto _ : state) {
        const double a = home.Run(QStringLiteral(KAIROVA_PROGRAM), "kairova: list painted");
        const double b = home.Run(QStringLiteral(KAIROVA_MINIMAL_WINDOW), "window painted");
        if (a < 0 || b < 0) {
            state.SkipWithError("a program did not paint and end");
            return;
        }
        program += a;
        baseline += b;
        state.SetIterationTime((a + b) / 1000);
    }
    const double iterations = double(state.iterations());
    state.counters["kairova_ms"] = program / iterations;
    state.counters["minimal_window_ms"] = baseline / iterations;
    state.counters["ratio"] = program / baseline;
}

}  // namespace

BENCHMARK(StartToFirstListPaint)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
