// Another program writes the file while the window is open (the command line's add or import, on
// a connection of its own): the window notices it at its next look and shows the change.
#include "tests/support/FixtureRecords.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/list/CRecordListCtrl.h"
#include "ui/main/list/Commands.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>

#include <sqlite3.h>

namespace {

class OutsideChange : public MainViewFixture {
protected:
    // Runs `sql` on a connection of its own, as another program on the file.
    void WriteElsewhere(const char* sql) const {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(m_env.DatabasePath()).constData(), &db), SQLITE_OK);
        EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    // Lets the window's looks run for `ms` milliseconds, or until `done` holds.
    static void RunEvents(
        int ms, const std::function<bool()>& done = [] { return false; }) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < ms && !done()) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
    }
};

}  // namespace

TEST_F(OutsideChange, TheListShowsAnotherProgramsEntryAtTheNextLook) {
    for (int id = 1; id <= 3; ++id)
        AddEntry({.id = id,
                  .date = "2004-01-1" + QString::number(id),
                  .description = QString("entry %1").arg(id)});
    CMainFrame frame;
    frame.OnCommand(ID_PERIOD_ALL);
    frame.show();
    QApplication::processEvents();
    CMainView& view = *frame.View();
    ASSERT_EQ(view.Model()->rowCount(), 3);
    view.List()->selectRow(1);
    QSignalSpy rebuilds(view.Model(), &QAbstractItemModel::modelReset);

    // Nothing changed: the looks leave the list alone.
    RunEvents(int(1.5 * CMainFrame::kOutsideChangeLookMs));
    EXPECT_EQ(rebuilds.count(), 0);

    WriteElsewhere(
        "INSERT INTO TimeRegister (ID, Description, OccurTime, Duration) VALUES (4, 'from a shell', "
        "'2004-01-14', 20);"
        "INSERT INTO RoleTime (ID, Role, TimeRegister) VALUES (1, 1, 4);");
    EXPECT_EQ(view.Model()->rowCount(), 3) << "not before the look";
    RunEvents(3 * CMainFrame::kOutsideChangeLookMs, [&] { return view.Model()->rowCount() == 4; });
    ASSERT_EQ(Column(view, 2), QStringList({"entry 1", "entry 2", "entry 3", "from a shell"}));
    EXPECT_EQ(view.List()->currentIndex().row(), 1) << "the selection kept";
    const int rebuilt = rebuilds.count();
    EXPECT_GE(rebuilt, 1);

    // Activation looks too; with nothing new it rebuilds nothing.
    frame.activateWindow();
    RunEvents(int(1.5 * CMainFrame::kOutsideChangeLookMs));
    EXPECT_EQ(rebuilds.count(), rebuilt);
    frame.close();
}
