#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CBackup.h"
#include "platform/Clock.h"
#include "tests/support/TestEnv.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

struct BackupTest : ::testing::Test {
    void SetUp() override { env.MakeDatabase(); }
    void TearDown() override { Clock::ResetNow(); }

    // One change made as a fresh run would make it: the day's copy is due again.
    void ChangeOn(const QDate& day, int roleId) {
        Clock::SetNow(QDateTime(day, QTime(9, 30)));
        AppDatabase.EnableDailyBackup(true);
        CAdoRecordset rs(AppDatabase);
        ASSERT_TRUE(rs.Open(QStringLiteral("INSERT INTO Role(ID,Name,Priority) VALUES(%1,?,1)").arg(roleId),
                            {QStringLiteral("Role %1").arg(roleId)}));
    }

    TestEnv env;
};

}  // namespace

TEST_F(BackupTest, FirstChangeOfARunKeepsTheStateBeforeIt) {
    const QDate day(2026, 12, 22);
    Clock::SetNow(QDateTime(day, QTime(8, 0)));
    AppDatabase.EnableDailyBackup(true);
    CAdoRecordset rs(AppDatabase);
    ASSERT_TRUE(rs.Open("SELECT * FROM Role"));  // reading makes no copy
    EXPECT_FALSE(QFileInfo::exists(CBackup::CopyPath(env.DatabasePath(), day)));

    ChangeOn(day, 2);
    ChangeOn(day, 3);  // a later run of the same day keeps the day's first copy

    TestEnv copy;
    ASSERT_TRUE(QFile::copy(CBackup::CopyPath(env.DatabasePath(), day), copy.DatabasePath()));
    EXPECT_EQ(copy.Query("PRAGMA integrity_check"), "ok");
    EXPECT_EQ(copy.Query("SELECT count(*) FROM Role"), "1");
    EXPECT_EQ(env.Query("SELECT count(*) FROM Role"), "3");
}

TEST_F(BackupTest, TheEighthDaysCopyRemovesTheOldest) {
    const QDate first(2026, 12, 1);
    for (int i = 0; i < 8; ++i) ChangeOn(first.addDays(i), 2 + i);
    const QStringList copies = CBackup::Copies(env.DatabasePath());
    ASSERT_EQ(copies.size(), CBackup::kKeep);
    EXPECT_EQ(copies.first(), CBackup::CopyPath(env.DatabasePath(), first.addDays(1)));
    EXPECT_EQ(copies.last(), CBackup::CopyPath(env.DatabasePath(), first.addDays(7)));
}
