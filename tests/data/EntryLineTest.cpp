/*
 * Checks the one-line form of an entry: reading it, refusing a bad word, finding the name at the
 * cursor and writing an entry back as a line. ParseEntryLine gets the line and a fixed day, so
 * that words for days do not depend on the date of the run, and gives back an entry or an error.
 * The lines to read and to refuse come from shared tables; the cases for the cursor and for
 * writing stand here.
 */
#include "data/EntryLine.h"
#include "tests/support/EntryLines.h"

#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

// An entry as one comparable text: every field, unset ones as "-".
QString Fields(const NamedEntry& e) {
    const auto number = [](const std::optional<int>& v) {
        return v ? QString::number(*v) : QStringLiteral("-");
    };
    // The order must match the expected texts in kParsedLines. An entry x of 95 minutes in
    // category Work on 2026-12-20 gives "95|x|||Work/|-|-|2026-12-20".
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
    for (const ParsedLine& c : kParsedLines) {
        SCOPED_TRACE(c.line);
        const EntryLineParse parse = ParseEntryLine(QString::fromUtf8(c.line), kParsedLinesDay);
        // The message is read only when the assertion fails, that is, when error is set.
        ASSERT_FALSE(parse.error) << parse.error->message.toStdString();
        EXPECT_EQ(Fields(parse.entry), QString::fromUtf8(c.fields));
    }
}

// A refused line names the word at fault: where it starts and how long it is.
TEST(EntryLine, RefusesABadWordAndSaysWhichOne) {
    for (const RefusedLine& c : kRefusedLines) {
        SCOPED_TRACE(c.line);
        const QString line = QString::fromUtf8(c.line);
        const EntryLineParse parse = ParseEntryLine(line, kParsedLinesDay);
        ASSERT_TRUE(parse.error);
        // Start and length count QString characters, not UTF-8 bytes, so the word is cut from the
        // converted line.
        EXPECT_EQ(line.mid(parse.error->start, parse.error->length), QString::fromUtf8(c.word));
        EXPECT_EQ(parse.error->message, QString::fromUtf8(c.message));
    }
}

TEST(EntryLine, TakesWeekdayNamesOfTheUsersLanguageToo) {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const EntryLineParse parse = ParseEntryLine(QStringLiteral("Lesen Mittwoch"), kParsedLinesDay);
    // Restored before the first assertion, since a failing ASSERT leaves the test at once and
    // later tests would run in German.
    QLocale::setDefault(before);
    ASSERT_FALSE(parse.error);
    EXPECT_EQ(parse.entry.day, QDate(2026, 12, 23));
    EXPECT_EQ(parse.entry.description, QStringLiteral("Lesen"));
}

// Completion asks which list the word at the cursor names and what of the name is typed.
TEST(EntryLine, FindsTheNameWordAtTheCursor) {
    // A quote mark ahead of the "@" makes it plain text, and a space after a name ends the word,
    // so both give None.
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
        // The place of the mark becomes the cursor once the mark is removed. For "x #Work/Do|"
        // that is 10, and the name starts at 8, just behind the slash.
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
    // Words of a description that would read as something else are quoted one by one, and so are
    // names with a space or a slash: "Home/Garden" must not split into category and subcategory.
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
        const EntryLineParse back = ParseEntryLine(EntryLineText(given), kParsedLinesDay);
        EXPECT_FALSE(back.error) << line;
        EXPECT_EQ(Fields(back.entry), Fields(given)) << line;
    }
    // Kept out of the loop because it does not read back equal: the quote marks are lost.
    EXPECT_EQ(EntryLineText(entry("Say \"hi\"", {"A \"b\""}, "", "", "")), "Say hi @\"A b\"");
}

}  // namespace
