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
// list, and to the last paint of the program's first second, against a minimal Qt Widgets program
// that paints one window, both started the same way: off-screen, and on a real X server (Xvfb).
// Each program writes the monotonic time of each paint and ends a second after it began; its
// ending is not part of the figures.
namespace {

constexpr int kEntries = 100000;
constexpr double kFirstSecondMs = 1000;

// The programs write the same clock (steady_clock is CLOCK_MONOTONIC on Linux).
long long MonotonicNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The nanoseconds written after `line` ("<line> <ns>") in `output`, in order.
std::vector<long long> TimesOf(const QByteArray& output, const QByteArray& line) {
    std::vector<long long> times;
    for (const QByteArray& text : output.split('\n')) {
        bool ok = false;
        const long long ns =
            text.startsWith(line + ' ') ? text.mid(line.size() + 1).trimmed().toLongLong(&ok) : 0;
        if (ok)
            times.push_back(ns);
    }
    return times;
}

// Milliseconds after the start to the first paint, to the last paint of the burst that follows it
// (before the first pause of kSettledGapMs without paints) and to the last paint of the first
// second.
struct Start {
    double first = -1;
    double settled = -1;
    double last = -1;
};
constexpr double kSettledGapMs = 100;

// A real X server of its own on a free display, for as long as it lives.
class CXServer {
public:
    CXServer() {
        m_server.start(QStringLiteral("Xvfb"),
                       {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                        QStringLiteral("0"), QStringLiteral("1280x800x24"), QStringLiteral("-nolisten"),
                        QStringLiteral("tcp")});
        if (m_server.waitForStarted(10000) && m_server.waitForReadyRead(10000))
            m_display = u':' + QString::fromLatin1(m_server.readAllStandardOutput().trimmed());
    }
    ~CXServer() {
        m_server.terminate();
        m_server.waitForFinished(10000);
    }
    QString Display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

// A private home whose data folder holds a copy of the benchmark database.
class CHome {
public:
    CHome() {
        QDir().mkpath(m_dir.path() + QStringLiteral("/data/Kairova"));
        m_ready = QFile::copy(BenchData::CachedDatabase(kEntries),
                              m_dir.path() + QStringLiteral("/data/Kairova/Kairova.cdb"));
    }
    bool Ready() const { return m_ready; }

    // Starts `program` here on `display` (empty: off-screen); `first` is the line of the paint
    // that counts as the first, `paint` the line of every paint. The program's ending is waited
    // for (so runs never overlap) but not counted.
    Start Run(const QString& program, const QString& display, const QByteArray& first,
              const QByteArray& paint) const {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), m_dir.path() + QStringLiteral("/data"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir.path() + QStringLiteral("/config"));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"),
                           display.isEmpty() ? QStringLiteral("offscreen") : QStringLiteral("xcb"));
        environment.insert(QStringLiteral("DISPLAY"), display);
        environment.insert(QStringLiteral("KAIROVA_STARTUP_PROBE"), QStringLiteral("second"));
        process.setProcessEnvironment(environment);
        const long long startNs = MonotonicNs();
        process.start(program, {});
        if (!process.waitForFinished(60000))
            return {};
        const QByteArray output = process.readAllStandardError();
        const std::vector<long long> firsts = TimesOf(output, first);
        Start start;
        if (!firsts.empty())
            start.first = double(firsts.front() - startNs) / 1e6;
        bool settled = false;
        for (const long long ns : TimesOf(output, paint)) {
            const double ms = double(ns - startNs) / 1e6;
            if (ms > kFirstSecondMs || ms < start.first)
                continue;
            settled = settled || (start.settled >= 0 && ms - start.settled >= kSettledGapMs);
            if (!settled)
                start.settled = ms;
            start.last = std::max(start.last, ms);
        }
        return start;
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

void SetCounters(benchmark::State& state, const std::string& name, const std::vector<double>& values) {
    state.counters[name] = Median(values);
    state.counters[name + "_min"] = *std::min_element(values.begin(), values.end());
    state.counters[name + "_max"] = *std::max_element(values.begin(), values.end());
}

// Both in turn in every iteration, so a change in the machine's load shifts both alike; the
// figures are medians, so that one start the machine held up does not move them, with the
// ratios' smallest and largest and those of the first, cold start.
void StartToPaints(benchmark::State& state) {
    const bool onXServer = state.range(0) == 1;
    CHome home;
    std::unique_ptr<CXServer> server(onXServer ? new CXServer : nullptr);
    const QString display = server ? server->Display() : QString();
    if (!home.Ready() || (server && display.isEmpty())) {
        state.SkipWithError(home.Ready() ? "Xvfb did not start" : "no benchmark database");
        return;
    }
    std::vector<double> program, baseline, ratios, programSettled, baselineSettled, settledRatios,
        programLast, baselineLast, lastRatios;
    for (auto _ : state) {
        const Start a =
            home.Run(QStringLiteral(KAIROVA_PROGRAM), display, "kairova: list painted", "kairova: painted");
        const Start b =
            home.Run(QStringLiteral(KAIROVA_MINIMAL_WINDOW), display, "window painted", "window painted");
        if (a.first <= 0 || b.first <= 0 || a.last < a.first || b.last < b.first) {
            state.SkipWithError("a program did not paint and end");
            return;
        }
        if (program.empty()) {
            state.counters["first_start_ratio"] = a.first / b.first;
            state.counters["first_start_last_ratio"] = a.last / b.last;
        }
        program.push_back(a.first);
        baseline.push_back(b.first);
        ratios.push_back(a.first / b.first);
        programSettled.push_back(a.settled);
        baselineSettled.push_back(b.settled);
        settledRatios.push_back(a.settled / b.settled);
        programLast.push_back(a.last);
        baselineLast.push_back(b.last);
        lastRatios.push_back(a.last / b.last);
        state.SetIterationTime((a.first + b.first) / 1000);
    }
    state.counters["kairova_ms"] = Median(program);
    state.counters["minimal_window_ms"] = Median(baseline);
    SetCounters(state, "ratio", ratios);
    state.counters["kairova_settled_ms"] = Median(programSettled);
    state.counters["minimal_window_settled_ms"] = Median(baselineSettled);
    SetCounters(state, "settled_ratio", settledRatios);
    state.counters["kairova_last_paint_ms"] = Median(programLast);
    state.counters["minimal_window_last_paint_ms"] = Median(baselineLast);
    SetCounters(state, "last_paint_ratio", lastRatios);
}

}  // namespace

// Argument 0: off-screen; 1: on Xvfb.
BENCHMARK(StartToPaints)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(31);
