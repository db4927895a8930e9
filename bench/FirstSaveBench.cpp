// The day's first save with the daily copy on, against a later save of the same run: the program
// is started on a fresh copy of the 100,000-entry database (or KAIROVA_BENCH_ENTRIES) where it looks
// for one, shows its window, is left idle for a second with its events processed, and then saves a
// new entry through the main view's New command and the real sheet; three more follow, each also
// after an idle second, as a user's saves come (back to back, a save finds the disk's last sync
// just done and costs less). A save is timed from the press of OK to the end of the command, the
// list row added: the time the user waits. Each iteration is one such run; the first of the
// process is the cold one. copy_ms is the median time from the painted window to the copy being
// whole, of the runs where it was within the idle second; copy_unfinished counts the others.
#include "app/CMainApp.h"
#include "app/shell/CSplashWnd.h"
#include "bench/CBenchPrompts.h"
#include "bench/Generator.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CBackup.h"
#include "platform/Prompts.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/Commands.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kIdleMs = 1000;
constexpr int kLaterSaves = 3;

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

QString NameOf(const QString& table) {
    CAdoRecordset rs(AppDatabase);
    rs.Open(QStringLiteral("SELECT Name FROM %1 WHERE ID = 2").arg(table));
    rs.MoveFirst();
    return rs.GetFieldText(0);
}

// The fresh copy of the database on the disk before the program starts, so that the disk is not
// still writing it when the saves are timed.
bool SyncFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadWrite) && ::fdatasync(file.handle()) == 0;
}

// The options and the window's place go to a home of the benchmark's, never the user's (Qt reads
// the folder once a process).
void UsePrivateHome() {
    static QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/data")).toUtf8());
}

// One run of the program on its own copy of the database, in the folder of the program.
class CRun {
public:
    CRun() {
        const QString path = m_dir.path() + QStringLiteral("/Kairova.cdb");
        m_ok = QFile::copy(BenchData::CachedDatabase(BenchData::EntriesToRun()), path) && SyncFile(path);
        Prompts::SetHandler(&m_prompts);
    }
    ~CRun() {
        m_app.reset();
        Prompts::SetHandler(nullptr);
    }

    // Started when the list has been painted (the splash follows that paint).
    bool Start() {
        m_app = std::make_unique<CMainApp>(m_dir.path());
        if (!m_ok || !m_app->InitInstance())
            return false;
        QElapsedTimer waited;
        waited.start();
        while (!CSplashWnd::Current() && waited.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_role = NameOf(QStringLiteral("Role"));
        m_person = NameOf(QStringLiteral("People"));
        return CSplashWnd::Current() != nullptr;
    }

    // Milliseconds from OK to the end of New; negative when the entry was not saved.
    double Save() {
        std::chrono::steady_clock::time_point pressed;
        m_prompts.m_script = [&](QDialog& sheet) {
            auto* page = sheet.findChild<CTimeRegister1*>();
            page->findChild<QComboBox*>(QStringLiteral("role"))->setEditText(m_role);
            page->findChild<QComboBox*>(QStringLiteral("keyPerson"))->setEditText(m_person);
            page->findChild<QLineEdit*>(QStringLiteral("description"))
                ->setText(QStringLiteral("Weekly review"));
            page->findChild<QLineEdit*>(QStringLiteral("hours"))->setText(QStringLiteral("1"));
            pressed = std::chrono::steady_clock::now();
            sheet.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        };
        const int rows = m_app->MainFrame()->View()->Model()->rowCount();
        m_app->MainFrame()->View()->OnCommand(ID_FILE_NEW);
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - pressed).count();
        return m_app->MainFrame()->View()->Model()->rowCount() == rows + 1 ? ms : -1;
    }

    // Runs the events for `ms`; returns the milliseconds after which the copy was whole, waiting
    // for the first change to keep it (its list staged), or -1 when it was not by then.
    double IdleFor(int ms) const {
        QElapsedTimer idle;
        idle.start();
        double wholeMs = -1;
        QEventLoop loop;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (wholeMs < 0 && QFileInfo::exists(m_dir.path() + QStringLiteral("/.Kairova.cdb.copies.next")))
                wholeMs = double(idle.nsecsElapsed()) / 1e6;
        });
        look.start(2);
        QTimer::singleShot(ms, &loop, &QEventLoop::quit);
        loop.exec();
        return wholeMs;
    }

    bool CopyKept() const {
        return CBackup::Copies(m_dir.path() + QStringLiteral("/Kairova.cdb")).size() == 1;
    }

private:
    QTemporaryDir m_dir;
    bool m_ok = false;
    CBenchPrompts m_prompts;
    std::unique_ptr<CMainApp> m_app;
    QString m_role;
    QString m_person;
};

void BM_FirstSaveOfTheDay(benchmark::State& state) {
    UsePrivateHome();
    std::vector<double> first, later, ratios, copied;
    int unfinished = 0;  // runs whose first save found the copy still under way
    for (auto _ : state) {
        CRun run;
        if (!run.Start()) {
            state.SkipWithError("the program did not start");
            return;
        }
        const double copyMs = run.IdleFor(kIdleMs);
        if (copyMs < 0)
            ++unfinished;
        else
            copied.push_back(copyMs);
        const double firstMs = run.Save();
        std::vector<double> laterMs;
        for (int i = 0; i < kLaterSaves; ++i) {
            run.IdleFor(kIdleMs);
            laterMs.push_back(run.Save());
        }
        if (firstMs < 0 || *std::min_element(laterMs.begin(), laterMs.end()) < 0 || !run.CopyKept()) {
            state.SkipWithError("a save failed or the day's copy was not kept");
            return;
        }
        first.push_back(firstMs);
        later.push_back(Median(laterMs));
        ratios.push_back(first.back() / later.back());
        state.SetIterationTime(firstMs / 1000);
    }
    state.counters["entries"] = BenchData::EntriesToRun();
    state.counters["copy_unfinished"] = unfinished;
    if (!copied.empty())
        state.counters["copy_ms"] = Median(copied);
    state.counters["cold_first_ms"] = first.front();
    state.counters["cold_later_ms"] = later.front();
    state.counters["cold_ratio"] = ratios.front();
    // The warm runs: every run after the first.
    const std::vector<double> warm(ratios.begin() + 1, ratios.end());
    state.counters["first_ms"] = Median(std::vector<double>(first.begin() + 1, first.end()));
    state.counters["later_ms"] = Median(std::vector<double>(later.begin() + 1, later.end()));
    state.counters["ratio"] = Median(warm);
    state.counters["ratio_min"] = *std::min_element(warm.begin(), warm.end());
    state.counters["ratio_max"] = *std::max_element(warm.begin(), warm.end());
}
BENCHMARK(BM_FirstSaveOfTheDay)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(11);

}  // namespace
