#include "platform/IdleTime.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The X server counts the time since its last input: it grows while nobody types or moves the
// mouse, and starts again from zero at the next input.
TEST(IdleTime, FollowsTheXServersCountOfTheTimeSinceTheLastInput) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QStringLiteral("10"), QStringLiteral("10")}),
              0);
    const std::optional<qint64> justNow = IdleTime::Seconds();
    ASSERT_TRUE(justNow);
    EXPECT_LE(*justNow, 1);
    QTest::qWait(2200);
    const std::optional<qint64> later = IdleTime::Seconds();
    ASSERT_TRUE(later);
    EXPECT_GE(*later, 2);
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"),
                                {QStringLiteral("mousemove"), QStringLiteral("20"), QStringLiteral("20")}),
              0);
    EXPECT_LE(*IdleTime::Seconds(), 1);
}

TEST(IdleTime, AnswersFromTheSourceATestSets) {
    IdleTime::SetSource([] { return std::nullopt; });
    EXPECT_FALSE(IdleTime::Seconds());
    IdleTime::SetSource([] { return 25 * 60; });
    EXPECT_EQ(IdleTime::Seconds(), 25 * 60);
    IdleTime::ResetSource();
    EXPECT_TRUE(IdleTime::Seconds());
}

}  // namespace
