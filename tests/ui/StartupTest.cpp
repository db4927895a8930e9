#include "app/AppState.h"
#include "app/CMainApp.h"
#include "data/CAdoConnection.h"
#include "data/Schema.h"
#include "tests/ui/MainViewFixture.h"
#include "ui/main/CMainFrame.h"
#include "ui/main/CModeBar.h"

#include <QLabel>

using Startup = MainViewFixture;

// The Time Register of the current week is built as the window opens, before anything of it is
// painted, so that its first paint shows the rows.
TEST_F(Startup, FirstPaintListsTheCurrentWeek) {
    const QString path = m_env.Dir() + "/data/Kairova/Kairova.cdb";
    ASSERT_EQ(CreateDatabase(path), DatabaseState::Created);
    AppDatabase.SetPath(path);
    AddEntry({.id = 2, .date = "2004-01-11", .minutes = 90});
    AddEntry({.id = 3, .date = "2004-01-17", .minutes = 45});
    AddEntry({.id = 4, .date = "2004-01-18", .minutes = 30});
    AppDatabase.SetPath(QString());

    CMainApp application;
    ASSERT_TRUE(application.InitInstance());
    CMainFrame& frame = *application.MainFrame();
    EXPECT_EQ(AppDatabase.Path(), path);
    EXPECT_FALSE(ListDirty);
    EXPECT_EQ(frame.View()->CountLabel()->text(), "Total: 2 Items");
    EXPECT_EQ(frame.View()->DurationLabel()->text(), "2:15");
    EXPECT_EQ(frame.ModeBar()->ShownText(0), "Time Register");
    EXPECT_EQ(frame.ModeBar()->ShownText(1), "Current week");
    frame.grab();
    QApplication::processEvents();
    EXPECT_EQ(frame.View()->CountLabel()->text(), "Total: 2 Items");
    frame.close();
}
