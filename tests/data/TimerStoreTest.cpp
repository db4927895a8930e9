/*
 * Follows the one running timer through its life in the database file: start, read, mark as asked,
 * rewrite and stop. The functions answer with a TimerResult, which tells a failure apart from the
 * ordinary cases that no timer runs or that one runs already. The tests look at the stored row and
 * the schema as well as at these answers. A second SQLite connection plays the other program that
 * holds a lock.
 */
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/TimerStore.h"
#include "tests/support/TestEnv.h"

#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

class TimerStoreTest : public ::testing::Test {
protected:
    void SetUp() override { m_env.MakeDatabase(); }

    // NoneRunning is a valid answer here and gives an empty optional; only Failed breaks the
    // expectation.
    std::optional<RunningTimer> Running() {
        std::optional<RunningTimer> timer;
        EXPECT_NE(ReadTimer(m_rs, timer), TimerResult::Failed);
        return timer;
    }

    TestEnv m_env;
    CAdoRecordset m_rs{AppDatabase};
};

const QDateTime kStart(QDate(2026, 12, 24), QTime(22, 15, 7), QTimeZone::utc());

TEST_F(TimerStoreTest, AFileWithoutATimerIsReadWithoutAChange) {
    // The schema text is compared before and after, so even an empty table made by one of these
    // calls would be noticed.
    const QString schema = m_env.Query("SELECT sql FROM sqlite_master ORDER BY name");
    EXPECT_FALSE(Running());
    EXPECT_EQ(StopTimer(m_rs), TimerResult::NoneRunning);
    EXPECT_EQ(MarkTimerAsked(m_rs), TimerResult::NoneRunning);
    EXPECT_EQ(RewriteTimer(m_rs, {kStart, QString(), false}), TimerResult::NoneRunning);
    EXPECT_EQ(m_env.Query("SELECT sql FROM sqlite_master ORDER BY name"), schema);
}

// The timer is in the file: a second program on it sees the same one, and only one runs.
TEST_F(TimerStoreTest, OneTimerRunsFromItsStartUntilItIsStopped) {
    // The same moment one hour east of UTC, 23:15:07 on the clock; it must be stored as 22:15:07Z.
    const QDateTime local = kStart.toTimeZone(QTimeZone(3600));
    ASSERT_EQ(StartTimer(m_rs, {local, QStringLiteral("Write @\"Team lead\" +Anna"), false}),
              TimerResult::Done);
    EXPECT_EQ(m_env.Query("SELECT Start, Line, AskedForgotten FROM Timer"),
              "2026-12-24T22:15:07Z|Write @\"Team lead\" +Anna|0");
    EXPECT_EQ(StartTimer(m_rs, {kStart.addSecs(60), QStringLiteral("Other"), false}),
              TimerResult::AlreadyRunning);

    std::optional<RunningTimer> timer = Running();
    ASSERT_TRUE(timer);
    // The refused second start must leave the first timer's start and line in place.
    EXPECT_EQ(timer->start, kStart);
    EXPECT_EQ(timer->line, QStringLiteral("Write @\"Team lead\" +Anna"));
    EXPECT_FALSE(timer->askedForgotten);

    EXPECT_EQ(MarkTimerAsked(m_rs), TimerResult::Done);
    EXPECT_TRUE(Running()->askedForgotten);
    // Start, asked flag and away seconds are replaced, but the line passed here is ignored.
    EXPECT_EQ(RewriteTimer(m_rs, {kStart.addSecs(3600), QStringLiteral("Other"), true, 300}),
              TimerResult::Done);
    EXPECT_EQ(m_env.Query("SELECT Start, Line, AskedForgotten, AwaySeconds FROM Timer"),
              "2026-12-24T23:15:07Z|Write @\"Team lead\" +Anna|1|300")
        << "the line stays as started";
    EXPECT_EQ(StopTimer(m_rs), TimerResult::Done);
    EXPECT_FALSE(Running());
    EXPECT_EQ(StopTimer(m_rs), TimerResult::NoneRunning);
    // A stopped timer does not block the next start.
    EXPECT_EQ(StartTimer(m_rs, {kStart, QString(), false}), TimerResult::Done);
}

TEST_F(TimerStoreTest, AStartThatMeetsAnotherProgramsLockFailsAndChangesNothing) {
    // Without a wait the lock is reported at once.
    sqlite3_busy_timeout(AppDatabase.Handle(), 0);
    const QString schema = m_env.Query("SELECT sql FROM sqlite_master ORDER BY name");
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(m_env.DatabasePath()).constData(), &other,
                              SQLITE_OPEN_READWRITE, nullptr),
              SQLITE_OK);
    // Takes the write lock without changing anything, so the start below cannot write.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_EQ(StartTimer(m_rs, {kStart, QStringLiteral("Write"), false}), TimerResult::Failed);
    ASSERT_EQ(sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(m_env.Query("SELECT sql FROM sqlite_master ORDER BY name"), schema);
    // The same call succeeds once the lock is gone, so the failed one left neither a timer nor an
    // open transaction in its way.
    EXPECT_EQ(StartTimer(m_rs, {kStart, QStringLiteral("Write"), false}), TimerResult::Done);
}

}  // namespace
