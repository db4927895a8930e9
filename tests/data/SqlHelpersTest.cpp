/*
 * Checks the helpers that prepare text for SQL, read numbers out of text and trace a database
 * error code. The conversions run over tables of input and expected result, and each failure
 * prints its input. The trace test puts its own sink in place of the debug output for the length
 * of one call.
 */
#include "data/SqlHelpers.h"
#include "platform/core/DebugOutput.h"
#include "tests/support/QtPrinters.h"

#include <QStringList>

#include <climits>
#include <gtest/gtest.h>

namespace {

TEST(SqlText, TrimsAndReplacesApostrophes) {
    const struct {
        const char16_t* typed;
        const char16_t* stored;
    } cases[] = {
        {u"  O'Brien's desk \t", u"O`Brien`s desk"},
        {u"\n''\r", u"``"},
        {u"a ' b", u"a ` b"},
        {u"no change", u"no change"},
        {u"   ", u""},
        {u"", u""},
        {u"\u00a0caf\u00e9\u2019\u00a0", u"caf\u00e9\u2019"},  // only code 39 is replaced
    };
    // White space goes only at the ends, the no-break space U+00A0 included; the blanks around the
    // apostrophe in "a ' b" stay.
    for (const auto& c : cases)
        EXPECT_EQ(SqlText(QString::fromUtf16(c.typed)), QString::fromUtf16(c.stored))
            << QString::fromUtf16(c.typed).toStdString();
}

TEST(TextToInt, FollowsAtolOnThirtyTwoBits) {
    const struct {
        const char16_t* text;
        int value;
    } cases[] = {
        {u"42", 42},
        {u"007", 7},
        {u"  \t-17", -17},
        {u"+8", 8},
        {u"12abc", 12},
        {u"3.9", 3},
        {u"1 2", 1},
        {u"abc", 0},
        {u"", 0},
        {u"Empty", 0},
        {u"- 5", 0},
        {u"--5", 0},
        {u"0x1F", 0},
        {u"2147483647", INT_MAX},
        {u"2147483648", INT_MAX},
        {u"99999999999999999999999", INT_MAX},
        {u"-2147483648", INT_MIN},
        {u"-2147483649", INT_MIN},
    };
    // Reading stops at the first character that does not fit, so "3.9" gives 3, and 2147483648 is
    // held at INT_MAX instead of wrapping to a negative number.
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt(QString::fromUtf16(c.text)), c.value) << QString::fromUtf16(c.text).toStdString();
}

// Identifiers and durations: the same reading, saturating only at the ends of 64 bits.
TEST(TextToInt64, FollowsAtolOnSixtyFourBits) {
    // 1099511627776 is 2 to the power 40, so a detour through 32 bits would show up as 0.
    const struct {
        const char16_t* text;
        qint64 value;
    } cases[] = {
        {u"  \t-17x", -17},
        {u"Empty", 0},
        {u"2147483648", 2147483648LL},
        {u"1099511627776", 1099511627776LL},
        {u"-4294967301", -4294967301LL},
        {u"9223372036854775807", INT64_MAX},
        {u"9223372036854775808", INT64_MAX},
        {u"99999999999999999999999", INT64_MAX},
        {u"-9223372036854775808", INT64_MIN},
        {u"-9223372036854775809", INT64_MIN},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TextToInt64(QString::fromUtf16(c.text)), c.value)
            << QString::fromUtf16(c.text).toStdString();
}

TEST(TraceComError, WritesTheCodeAndNothingElseOfTheStatement) {
    QStringList lines;
    SetDebugSink([&lines](const QString& line) { lines << line; });
    TraceComError(19);
    // The sink holds a reference to the local list, so it is taken out before the assertion, which
    // may leave the test early.
    SetDebugSink({});
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines[0].startsWith("_com_issue_error(19)")) << lines[0].toStdString();
}

}  // namespace
