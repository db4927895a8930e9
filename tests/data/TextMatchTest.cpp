#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/TextMatch.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

TEST(FoldCase, FoldsInFullForEveryScript) {
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"Straße STRASSE \u1E9E", u"strasse strasse ss"},
        {u"ΣΊΣΥΦΟΣ σίσυφος", u"σίσυφοσ σίσυφοσ"},
        {u"МОСКВА Ёж", u"москва ёж"},
        {u"\uFB03 \u0130 \u01C4", u"ffi i\u0307 \u01C6"},
        {u"\U00010400\U00010401", u"\U00010428\U00010429"},  // beyond the first 65,536 characters
        {u"Café", u"café"},                                  // accents are no letter case
    };
    for (const auto& [text, folded] : cases)
        EXPECT_EQ(FoldCase(QString::fromUtf16(text)), QString::fromUtf16(folded));
}

// The search's SQL function over what a damaged or foreign file may hold: NULL, numbers, and
// bytes that are no UTF-8. A byte that begins no character matches only itself.
TEST(ContainsText, AnswersForEveryKindOfStoredValue) {
    TestEnv env;
    env.MakeDatabase();
    const struct {
        const char* text;
        const char* part;
        const char* result;
    } cases[] = {
        {"NULL", "'a'", "Empty"},
        {"'a'", "NULL", "Empty"},
        {"'Team MEETING'", "'meet'", "1"},
        {"'Team meeting'", "'50%'", "0"},
        {"'x'", "''", "1"},
        {"12345", "'234'", "1"},
        {"CAST(x'43C3C3A9' AS TEXT)", "'CÉ'", "0"},
        {"CAST(x'43C3C3A9' AS TEXT)", "'é'", "1"},
        {"CAST(x'436166C3' AS TEXT)", "'CAF'", "1"},
        {"CAST(x'436166C3' AS TEXT)", "'café'", "0"},
        {"CAST(x'EDA080C3A9' AS TEXT)", "'É'", "1"},  // an encoded surrogate is no character
    };
    CAdoRecordset rs(AppDatabase);
    for (const auto& c : cases) {
        const QString sql = QStringLiteral("SELECT ContainsText(%1, %2)").arg(c.text, c.part);
        ASSERT_TRUE(rs.Open(sql)) << sql.toStdString();
        rs.MoveFirst();
        EXPECT_EQ(rs.GetFieldText(0), c.result) << sql.toStdString();
    }
}

}  // namespace
