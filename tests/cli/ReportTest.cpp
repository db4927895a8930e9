// `kairova report` through the real program against the window's Analysis list on the same file.
#include "analysis/AnalysisKinds.h"
#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Targets.h"
#include "tests/cli/CliFixture.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"
#include "ui/main/list/CRecordListCtrl.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLocale>

namespace {

class CliReport : public CliFixture {
protected:
    void SetUp() override {
        CliFixture::SetUp();
        // This sets the locale of the test's own process, where WindowsList makes its texts; the
        // month heading of the trend test is formed with it too.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ResetStartupState();
        FillSample(QDate::currentDate());
        CAdoRecordset rs(AppDatabase);
        // The target is set on a role of the sample, so it is written after FillSample. A failure
        // here is fatal, and the test's body is then not run.
        ASSERT_TRUE(WriteTarget(rs, "Role", 2, Target{5, TargetPer::Week}));
    }

    // The visible cells of the window's Analysis list of `kind` over all entries, and its labels.
    static QJsonObject WindowsList(int kind) {
        // A new view for each call, so no list or column state is carried from one kind to the
        // next.
        CMainView view;
        view.Period().SetCommand(ID_PERIOD_ALL);
        view.SetAnalysisKind(kind);
        // CurrentMode is shared by the whole process: it is set before the refresh and put back
        // below, so that later calls do not start in Analysis mode.
        CurrentMode = WorkingMode::Analysis;
        view.RefreshList(WorkingMode::Analysis);
        QJsonArray rows;
        for (int row = 0; row < view.Model()->rowCount(); ++row) {
            QJsonArray cells;
            for (int column = 0; column < view.Model()->columnCount(); ++column) {
                // The model may have columns the list does not show; the report is to give only
                // what the user sees.
                if (!view.List()->isColumnHidden(column))
                    cells.append(view.Model()->index(row, column).data().toString());
            }
            rows.append(cells);
        }
        CurrentMode = WorkingMode::TimeRegister;
        // The keys must be those of the JSON report once "kind" and "columns" are taken out, since
        // the test compares the two objects whole.
        return {
            {"rows", rows}, {"count", view.CountLabel()->text()}, {"total", view.DurationLabel()->text()}};
    }
};

}  // namespace

TEST_F(CliReport, EveryKindGivesTheWindowsAnalysisList) {
    // Kinds are numbered from 0 without gaps, so a kind added to the count is tested with no
    // change here.
    for (int kind = 0; kind < kAnalysisKindCount; ++kind) {
        SCOPED_TRACE(AnalysisKindName(kind).toStdString());
        const CliRun run = RunOn({"report", AnalysisKindName(kind), "--format", "json"});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        QJsonObject report = QJsonDocument::fromJson(run.out).object();
        // take() also removes the key. The window's object has neither "kind" nor "columns", so
        // both must be gone before the comparison.
        EXPECT_EQ(report.take("kind").toString(), AnalysisKindName(kind));
        EXPECT_FALSE(report.take("columns").toArray().isEmpty());
        const QJsonObject window = WindowsList(kind);
        // Two empty lists would be equal and prove nothing, so each kind needs rows from the
        // sample.
        EXPECT_FALSE(window["rows"].toArray().isEmpty());
        EXPECT_EQ(report, window);
    }
}

// The same rows as CSV and as an aligned table; the number names the kind too.
TEST_F(CliReport, CsvAndTextHoldTheSameRows) {
    const CliRun csv = RunOn({"report", "role-total", "--format", "csv", "--period", "year"});
    ASSERT_EQ(csv.exitCode, 0) << csv.err.toStdString();
    const CliRun text = RunOn({"report", "0", "--period", "year"});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    QList<QStringList> rows = CsvRecords(csv.out);
    // The heading and at least two rows, so that the alignment is tried on more than one figure.
    ASSERT_GE(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringList({"Name", "Duration"}));
    QStringList lines = QString::fromUtf8(text.out).split(u'\n');
    // Three CSV records make five parts: three lines, the labels' line, and the empty part after
    // the last line break. The two takeLast calls below remove them from the end in that order.
    ASSERT_EQ(lines.size(), rows.size() + 2);  // the labels' line, and the end of the last line
    EXPECT_TRUE(lines.takeLast().isEmpty());
    // Two spaces part the labels, so the single space within "Total: " does not split one.
    const QStringList labels = lines.takeLast().split(QStringLiteral("  "), Qt::SkipEmptyParts);
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels[0].startsWith("Total: "));
    for (int i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        // The name at the left, the figure right-aligned under the heading's end.
        EXPECT_TRUE(lines[i].startsWith(rows[i][0]));
        EXPECT_TRUE(lines[i].endsWith(rows[i][1]));
        // Equal lengths, with the figure at each line's end, are what make the column
        // right-aligned.
        EXPECT_EQ(lines[i].size(), lines[0].size());
    }
}

// A trend has a column for each week or month between the name and the total.
TEST_F(CliReport, ATrendHasAColumnForEachWeekOrMonth) {
    const QDate today = QDate::currentDate();
    const QDate from = today.addDays(-20);
    const QString period = from.toString(Qt::ISODate) + ".." + today.toString(Qt::ISODate);
    const CliRun weekly = RunOn({"report", "person-weekly", "--format", "csv", "--period", period});
    ASSERT_EQ(weekly.exitCode, 0) << weekly.err.toStdString();
    // The first column is headed by the period's first day, even in the middle of a week.
    QStringList headings{"Name", QStringLiteral("%1/%2").arg(from.month()).arg(from.day())};
    // Later columns start on Sundays after `from`. From Wednesday 4 March 2026 the step is 7 - 3 =
    // 4 days, and the headings are 3/4, 3/8, 3/15 and 3/22; from a Sunday the step is a full 7, so
    // that day is not headed twice.
    for (QDate sunday = from.addDays(7 - from.dayOfWeek() % 7); sunday <= today; sunday = sunday.addDays(7))
        headings << QStringLiteral("%1/%2").arg(sunday.month()).arg(sunday.day());
    EXPECT_EQ(CsvRecords(weekly.out).value(0), headings << "Total");
    const CliRun monthly = RunOn({"report", "category-monthly", "--format", "csv", "--period", period});
    ASSERT_EQ(monthly.exitCode, 0) << monthly.err.toStdString();
    const QStringList months = CsvRecords(monthly.out).value(0);
    // Twenty-one days touch one month or two, never three, so with the name and the total there
    // are three or four columns.
    EXPECT_EQ(months.size(), 2 + (from.month() == today.month() ? 1 : 2));
    // The last column is the total, so the current month is the one before it.
    EXPECT_EQ(months.value(months.size() - 2), QLocale().toString(today, "MMM yyyy"));
}
