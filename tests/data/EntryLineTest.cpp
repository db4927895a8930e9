#include "data/EntryLine.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

const QDate kToday(2026, 12, 25);  // a Friday

// An entry as one comparable text: every field, unset ones as "-".
QString Fields(const NamedEntry& e) {
    const auto number = [](const std::optional<int>& v) {
        return v ? QString::number(*v) : QStringLiteral("-");
    };
    return QStringList{number(e.minutes),
                       e.description,
                       e.roles.join(u';'),
                       e.person,
                       e.category + u'/' + e.subcategory,
                       number(e.importance),
                       number(e.urgency),
                       e.day ? e.day->toString(Qt::ISODate) : QStringLiteral("-")}
        .join(u'|');
}

TEST(EntryLine, ReadsEveryKindOfWord) {
    const struct {
        const char* line;
        const char* fields;
    } cases[] = {
        {"1:30 Write report @Developer +Anna #Work/Docs !4 ^2 yesterday",
         "90|Write report|Developer|Anna|Work/Docs|4|2|2026-12-24"},
        {"Write report", "-|Write report|||/|-|-|-"},
        {"", "-||||/|-|-|-"},
        {"   Team    meeting  ", "-|Team meeting|||/|-|-|-"},
        {"0:45 Call", "45|Call|||/|-|-|-"},
        {"24:00 Night shift", "1440|Night shift|||/|-|-|-"},
        {"90m Walk", "90|Walk|||/|-|-|-"},
        {"1.5h Walk", "90|Walk|||/|-|-|-"},
        {"1,25h Walk", "75|Walk|||/|-|-|-"},
        {"1h30m Walk", "90|Walk|||/|-|-|-"},
        {"Walk 2h", "120|Walk|||/|-|-|-"},
        {"0.33h x", "20|x|||/|-|-|-"},
        {"@Lead @Writer @Reader x", "-|x|Lead;Writer;Reader||/|-|-|-"},
        {"@\"Team lead\" +\"Anna Berg\" x", "-|x|Team lead|Anna Berg|/|-|-|-"},
        {"#Home x", "-|x|||Home/|-|-|-"},
        {"#\"Home office\"/\"Deep work\" x", "-|x|||Home office/Deep work|-|-|-"},
        {"#Work/Docs/Old x", "-|x|||Work/Docs/Old|-|-|-"},
        {"x today", "-|x|||/|-|-|2026-12-25"},
        {"x TODAY", "-|x|||/|-|-|2026-12-25"},
        {"x friday", "-|x|||/|-|-|2026-12-25"},
        {"x Monday", "-|x|||/|-|-|2026-12-21"},
        {"x sat", "-|x|||/|-|-|2026-12-19"},
        {"x 2026-02-28", "-|x|||/|-|-|2026-02-28"},
        {"x 2024-02-29", "-|x|||/|-|-|2024-02-29"},
        {"!1 ^5 x", "-|x|||/|1|5|-"},
        {"Read \"today\" and \"1:30\"", "-|Read today and 1:30|||/|-|-|-"},
        {"\"@home\" \"#1\" x", "-|@home #1 x|||/|-|-|-"},
        {"mail a@b.org 3 people", "-|mail a@b.org 3 people|||/|-|-|-"},
        {"Café ß 東京", "-|Café ß 東京|||/|-|-|-"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const EntryLineParse parse = ParseEntryLine(QString::fromUtf8(c.line), kToday);
        ASSERT_FALSE(parse.error) << parse.error->message.toStdString();
        EXPECT_EQ(Fields(parse.entry), QString::fromUtf8(c.fields));
    }
}

// A refused line names the word at fault: where it starts and how long it is.
TEST(EntryLine, RefusesABadWordAndSaysWhichOne) {
    const struct {
        const char* line;
        const char* word;  // the characters the error marks
        const char* message;
    } cases[] = {
        {"0:00 Call", "0:00", "A duration is at least one minute."},
        {"24:01 Call", "24:01", "A duration is at most 24:00."},
        {"1500m Call", "1500m", "A duration is at most 24:00."},
        {"1:30 Call 2:00", "2:00",
         "The duration is given twice. Put a time that belongs to the description in quotes."},
        {"x 2026-02-30", "2026-02-30", "There is no such day."},
        {"x 2026-13-01", "2026-13-01", "There is no such day."},
        {"Monday review friday", "friday",
         "The day is given twice. Put a day that belongs to the description in quotes."},
        {"x !6", "!6", "Importance is a number from 1 to 5."},
        {"x !0", "!0", "Importance is a number from 1 to 5."},
        {"x !high", "!high", "Importance is a number from 1 to 5."},
        {"x !2 !3", "!3", "The importance is given twice."},
        {"x ^", "^", "Urgency is a number from 1 to 5."},
        {"x ^1 ^1", "^1", "The urgency is given twice."},
        {"x @", "@", "A role needs a name after @."},
        {"x @Lead @lead", "@lead", "The role is given twice."},
        {"x +", "+", "A key person needs a name after +."},
        {"x +Anna +Bo", "+Bo", "Only one key person can be given."},
        {"x #", "#", "A category needs a name after #."},
        {"x #/Docs", "#/Docs", "A category needs a name after #."},
        {"x #Work/", "#Work/", "A subcategory needs a name after the slash."},
        {"x #Work #Home", "#Home", "Only one category can be given."},
        {"x @\"Team lead", "\"Team lead", "A quote is not closed."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromUtf8(c.line);
        const EntryLineParse parse = ParseEntryLine(line, kToday);
        ASSERT_TRUE(parse.error);
        EXPECT_EQ(line.mid(parse.error->start, parse.error->length), QString::fromUtf8(c.word));
        EXPECT_EQ(parse.error->message, QString::fromUtf8(c.message));
    }
}

TEST(EntryLine, TakesWeekdayNamesOfTheUsersLanguageToo) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const EntryLineParse parse = ParseEntryLine(QStringLiteral("Lesen Mittwoch"), kToday);
    QLocale::setDefault(before);
    ASSERT_FALSE(parse.error);
    EXPECT_EQ(parse.entry.day, QDate(2026, 12, 23));
    EXPECT_EQ(parse.entry.description, QStringLiteral("Lesen"));
}

// Completion asks which list the word at the cursor names and what of the name is typed.
TEST(EntryLine, FindsTheNameWordAtTheCursor) {
    const struct {
        const char* line;  // the cursor stands at '|'
        EntryLineName kind;
        const char* typed;
        const char* category;
    } cases[] = {
        {"1:30 Write @Dev|", EntryLineName::Role, "Dev", ""},
        {"@|", EntryLineName::Role, "", ""},
        {"x +An| more", EntryLineName::Person, "An", ""},
        {"x @\"Team le|", EntryLineName::Role, "Team le", ""},
        {"x #Wo|", EntryLineName::Category, "Wo", ""},
        {"x #Work/Do|", EntryLineName::Subcategory, "Do", "Work"},
        {"x #\"Home office\"/|", EntryLineName::Subcategory, "", "Home office"},
        {"x Wr|", EntryLineName::None, "", ""},
        {"x @Dev |", EntryLineName::None, "", ""},
        {"\"@Dev|", EntryLineName::None, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        QString line = QString::fromUtf8(c.line);
        const int cursor = int(line.indexOf(u'|'));
        line.remove(cursor, 1);
        const EntryLineWord word = EntryLineWordAt(line, cursor);
        EXPECT_EQ(word.kind, c.kind);
        EXPECT_EQ(word.typed, QString::fromUtf8(c.typed));
        EXPECT_EQ(word.category, QString::fromUtf8(c.category));
        if (word.kind != EntryLineName::None) {
            EXPECT_EQ(line.mid(word.nameStart, cursor - word.nameStart), word.typed);
        }
    }
}

// An entry written as a line reads back as the same entry, however its words and names would
// otherwise read; quote marks, which a line cannot hold, are left out.
TEST(EntryLine, WritesAnEntryAsALineThatReadsBackAsIt) {
    const auto entry = [](const QString& description, const QStringList& roles, const QString& person,
                          const QString& category, const QString& subcategory) {
        NamedEntry e;
        e.description = description;
        e.roles = roles;
        e.person = person;
        e.category = category;
        e.subcategory = subcategory;
        return e;
    };
    NamedEntry levels = entry("Write report", {"Developer"}, "Anna", "", "");
    levels.importance = 4;
    levels.urgency = 2;
    NamedEntry timed = entry("x", {}, "", "Work", "");
    timed.minutes = 95;
    timed.day = QDate(2026, 12, 20);
    const std::pair<NamedEntry, const char*> cases[] = {
        {levels, "Write report @Developer +Anna !4 ^2"},
        {entry("Plan 1:30 today @home #1 !2", {"Team lead", "Writer"}, "", "", ""),
         "Plan \"1:30\" \"today\" \"@home\" \"#1\" \"!2\" @\"Team lead\" @Writer"},
        {entry("x", {}, "Anna Berg", "Home/Garden", "Deep work"),
         "x +\"Anna Berg\" #\"Home/Garden\"/\"Deep work\""},
        {timed, "x #Work 1:35 2026-12-20"},
        {NamedEntry(), ""},
    };
    for (const auto& [given, line] : cases) {
        EXPECT_EQ(EntryLineText(given), line);
        const EntryLineParse back = ParseEntryLine(EntryLineText(given), kToday);
        EXPECT_FALSE(back.error) << line;
        EXPECT_EQ(Fields(back.entry), Fields(given)) << line;
    }
    EXPECT_EQ(EntryLineText(entry("Say \"hi\"", {"A \"b\""}, "", "", "")), "Say hi @\"A b\"");
}

}  // namespace
