/*
 * Builds a SQLite database of invented time entries and keeps one file per size for the
 * benchmarks. CachedDatabase returns the file it has when IsCurrent finds the right count and last
 * day, and otherwise has GenerateDatabase make a new one. That creates the schema, fills the
 * tables in one transaction over a bare sqlite3 handle and then counts the totals. One CRandom
 * runs through all the filling steps, so their order decides the values. The counters go in last,
 * because they need the number of role links.
 */
#include "bench/Generator.h"

#include "data/CAdoConnection.h"
#include "data/EntryTotals.h"
#include "data/Schema.h"
#include "platform/core/Clock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <algorithm>
#include <array>
#include <cstdint>
#include <sqlite3.h>
#include <unistd.h>
#include <vector>

namespace BenchData {

namespace {

// splitmix64: the same seed gives the same stream on every machine and library.
class CRandom {
public:
    explicit CRandom(uint64_t seed) : m_state(seed) {}

    // Each call moves the state on, so a draw added or removed anywhere changes the values drawn
    // after it. The unsigned sum may wrap.
    uint64_t Next() {
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // lo..hi inclusive.
    int Between(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }
    // Percent(10) is true for 10 of the 100 values Between can give; 0 is never true and 100
    // always is.
    bool Percent(int percent) { return Between(1, 100) <= percent; }
    template <typename T, size_t N>
    const T& Pick(const std::array<T, N>& items) {
        return items[size_t(Between(0, int(N) - 1))];
    }

private:
    uint64_t m_state;
};

// The size is part of the type: a word too many does not compile, but a missing one leaves a null
// pointer at the end for Pick to find.
template <size_t N>
using Words = std::array<const char*, N>;

const Words<20> kRoleKinds = {"lead",    "member",  "coach",     "mentor",  "organiser", "helper",  "planner",
                              "manager", "adviser", "volunteer", "student", "teacher",   "partner", "parent",
                              "host",    "editor",  "reviewer",  "owner",   "buyer",     "driver"};
const Words<10> kRoleAreas = {"Project", "Team",  "Family", "Club",  "Household",
                              "Sales",   "Choir", "School", "Board", "Garden"};
const Words<25> kFirstNames = {"Anna",   "Ben",   "Clara", "David", "Eva",   "Felix", "Greta",
                               "Hugo",   "Ines",  "Jonas", "Karin", "Lukas", "Maria", "Nils",
                               "Olga",   "Paul",  "Rita",  "Simon", "Tina",  "Uwe",   "Vera",
                               "Walter", "Xenia", "Yusuf", "Zoe"};
const Words<20> kLastNames = {"Becker",   "Schmidt", "Novak",  "Garcia", "Rossi",  "Dubois", "Kowalski",
                              "Larsen",   "Meyer",   "Nagy",   "Okafor", "Petrov", "Quinn",  "Romano",
                              "Svensson", "Tanaka",  "Ulrich", "Varga",  "Weber",  "Young"};
const Words<20> kCategoryBases = {"Work",    "Health",  "Family",       "Learning",  "Household",
                                  "Finance", "Hobbies", "Travel",       "Community", "Friends",
                                  "Sport",   "Admin",   "Garden",       "Music",     "Reading",
                                  "Writing", "Career",  "Volunteering", "Faith",     "Car"};
// The kinds bring their own leading space, so the empty one leaves the bare category name.
const Words<5> kCategoryKinds = {"", " planning", " routine", " projects", " extras"};
const Words<15> kSubcategories = {"General",  "Planning", "Doing",     "Follow-up", "Review",
                                  "Calls",    "Errands",  "Paperwork", "Research",  "Practice",
                                  "Meetings", "Shopping", "Repairs",   "Reports",   "Travel"};
const Words<24> kTopics = {
    "the budget",        "the new website", "quarterly figures",  "the school trip", "tax return",
    "the garden shed",   "spring concert",  "car service",        "team offsite",    "insurance claim",
    "the kitchen tiles", "client proposal", "training plan",      "holiday booking", "the annual report",
    "software update",   "the club fair",   "Grandma's birthday", "hiring",          "the product launch",
    "dentist visit",     "the move",        "course homework",    "the newsletter"};
// Descriptions; %s takes a topic. Some meet, as the search benchmarks look for "meet".
const Words<16> kDescriptions = {"Team meeting",
                                 "Meet client about %s",
                                 "Weekly meeting on %s",
                                 "Write notes on %s",
                                 "Review %s",
                                 "Call about %s",
                                 "Plan %s",
                                 "Work on %s",
                                 "Read up on %s",
                                 "Email round on %s",
                                 "Fix problems with %s",
                                 "Prepare %s",
                                 "Shopping for %s",
                                 "Sort out %s",
                                 "Meet Anna re %s",
                                 "Drive to %s"};
const Words<12> kSentences = {"Took longer than planned.",
                              "Need to follow up next week.",
                              "Waiting for an answer from the others.",
                              "Good progress, most open points are settled now.",
                              "Brought the papers and the laptop.",
                              "Remember to send the summary to everybody who could not come.",
                              "Interrupted twice by phone calls.",
                              "Done.",
                              "Costs were higher than expected; check the invoice again.",
                              "Moved from Tuesday because of the weather.",
                              "Notes are in the blue folder.",
                              "Felt productive."};

// A pattern without %s, such as "Team meeting", comes back unchanged and its topic goes unused.
QString Describe(const char* pattern, const char* topic) {
    return QString::fromUtf8(pattern).replace(QStringLiteral("%s"), QString::fromUtf8(topic));
}

// The count may be 0, which gives an empty note; with maxSentences 1 that is half of them. A
// sentence can come twice.
QString NoteText(CRandom& random, int maxSentences) {
    QStringList sentences;
    const int count = random.Between(0, maxSentences);
    for (int i = 0; i < count; ++i) sentences << QString::fromUtf8(random.Pick(kSentences));
    return sentences.join(u' ');
}

// Mostly quarter hours to a few hours; now and then a minute, a long day or the full 24 hours.
int Duration(CRandom& random) {
    // Of 100 rolls, 2 give 1 to 4 minutes, 83 give 5 to 180 in steps of five, 14 give 195 to 600
    // in quarter hours and one gives 1440.
    const int kind = random.Between(1, 100);
    if (kind <= 2)
        return random.Between(1, 4);
    if (kind <= 85)
        return 5 * random.Between(1, 36);
    if (kind <= 99)
        return 15 * random.Between(13, 40);
    return 1440;
}

// Weights the four status values 0 to 3 at 40, 40, 15 and 5 percent.
int Status(CRandom& random) {
    const int roll = random.Between(1, 100);
    return roll <= 40 ? 0 : roll <= 80 ? 1 : roll <= 95 ? 2 : 3;
}

// One prepared INSERT; values are bound in order and the row is written by Run().
class CInsert {
public:
    // A statement that cannot be prepared leaves m_stmt null, which Run() reports as a failed row.
    CInsert(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr); }
    ~CInsert() { sqlite3_finalize(m_stmt); }
    // Not copyable, since two objects would finalize the same statement.
    CInsert(const CInsert&) = delete;
    CInsert& operator=(const CInsert&) = delete;

    CInsert& Int(int value) {
        sqlite3_bind_int(m_stmt, ++m_next, value);
        return *this;
    }
    CInsert& Text(const QString& value) {
        const QByteArray utf8 = value.toUtf8();
        // SQLITE_TRANSIENT makes SQLite take its own copy, needed because utf8 is gone when this
        // method returns. A null QString is stored as empty text, not as NULL.
        sqlite3_bind_text(m_stmt, ++m_next, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
        return *this;
    }
    bool Run() {
        const bool ok = m_stmt && sqlite3_step(m_stmt) == SQLITE_DONE;
        // Reset after a failure too, so that the next row can be bound. Old bindings outlive a
        // reset, so each row has to bind all its values again.
        sqlite3_reset(m_stmt);
        m_next = 0;
        return ok;
    }

private:
    sqlite3_stmt* m_stmt = nullptr;
    int m_next = 0;
};

// Items get IDs from 2 upwards; 1 is left for "none", which InsertEntries uses for entries without
// a person, category or subcategory.
bool InsertNamedItems(sqlite3* db, CRandom& random) {
    bool ok = true;
    CInsert role(db, "INSERT INTO Role(ID,Name,Priority,Note) VALUES(?,?,?,?)");
    // Item 23 is area 1 and kind 3, "Team mentor", with ID 25. Ten areas of twenty kinds allow at
    // most 200 roles before the index leaves the array.
    for (int i = 0; i < kRoles; ++i) {
        const QString name =
            QString::fromUtf8(kRoleAreas[size_t(i / 20)]) + u' ' + kRoleKinds[size_t(i % 20)];
        // The chained calls run from left to right, so the values are bound in column order. &=
        // does not stop at a failed row: the rest still run, and FillDatabase rolls everything
        // back.
        ok &= role.Int(i + 2).Text(name).Int(random.Between(1, 5)).Text(NoteText(random, 1)).Run();
    }
    CInsert people(db, "INSERT INTO People(ID,Name,Priority,Note) VALUES(?,?,?,?)");
    // First names change fastest: item 27 is "Clara Schmidt". The two lists are enough for 500
    // people without a repeat.
    for (int i = 0; i < kPeople; ++i) {
        const QString name =
            QString::fromUtf8(kFirstNames[size_t(i % 25)]) + u' ' + kLastNames[size_t(i / 25)];
        ok &= people.Int(i + 2).Text(name).Int(random.Between(1, 5)).Text(NoteText(random, 1)).Run();
    }
    CInsert category(db, "INSERT INTO Category(ID,Name,Priority,Note) VALUES(?,?,?,?)");
    CInsert subcategory(db, "INSERT INTO Subcategory(ID,Name,Priority,Parent,Note) VALUES(?,?,?,?,?)");
    for (int c = 0; c < kCategories; ++c) {
        // Five kinds to a base: c = 7 gives "Health routine". The lists hold 100 categories at
        // most.
        const QString name = QString::fromUtf8(kCategoryBases[size_t(c / 5)]) + kCategoryKinds[size_t(c % 5)];
        ok &= category.Int(c + 2).Text(name).Int(random.Between(1, 5)).Text(NoteText(random, 1)).Run();
        for (int s = 0; s < kSubcategoriesPerCategory; ++s) {
            // Steps of three through fifteen names, starting one further on for each category.
            // Five in a row differ, and a sixth would be the first again: c = 1 gives Planning,
            // Review, Paperwork, Meetings, Reports, then Planning.
            const char* sub = kSubcategories[size_t((c + s * 3) % int(kSubcategories.size()))];
            // Subcategory IDs run on from one category to the next in blocks of equal size.
            // InsertEntries relies on this formula to choose a child of the right parent, so the
            // two must change together.
            ok &= subcategory.Int(2 + c * kSubcategoriesPerCategory + s)
                      .Text(QString::fromUtf8(sub))
                      .Int(random.Between(1, 5))
                      .Int(c + 2)
                      .Text(NoteText(random, 1))
                      .Run();
        }
    }
    return ok;
}

// Entries walk forward through the ten years with a few days of jitter (entries are not always
// typed in on the day); the last one falls on `lastDay`. Returns the number of role links.
bool InsertEntries(sqlite3* db, CRandom& random, int entries, const QDate& lastDay, int& links) {
    // For a last day of 2025-06-30 the first is 2015-07-01 and the span 3652 days.
    const QDate firstDay = lastDay.addYears(-10).addDays(1);
    const qint64 span = firstDay.daysTo(lastDay);
    CInsert entry(db,
                  "INSERT INTO TimeRegister(ID,Description,OccurTime,Duration,People,Category,Subcategory,"
                  "Status,Note,Importance,Urgency) VALUES(?,?,?,?,?,?,?,?,?,?,?)");
    CInsert link(db, "INSERT INTO RoleTime(ID,Role,TimeRegister) VALUES(?,?,?)");
    bool ok = true;
    // Counts up as the RoleTime ID below, so it ends as both the number of links and the last ID
    // used.
    links = 0;
    for (int i = 0; i < entries; ++i) {
        // The product is 64-bit, as span * i can outgrow an int. With span 3652 and 100,000
        // entries, entry 50,000 has base day 1826. A single entry takes the last day, which also
        // avoids dividing by zero.
        const qint64 base = entries > 1 ? span * i / (entries - 1) : span;
        // The last entry gets no jitter, because IsCurrent expects the latest date to be exactly
        // lastDay; the clamp keeps the others from passing it.
        const qint64 day =
            i == entries - 1 ? span : std::clamp<qint64>(base + random.Between(-3, 3), 0, span);
        // One entry in ten has no category and then no subcategory either; of the rest, one in
        // five has no subcategory. Category 2 owns the first block of subcategory IDs, hence
        // category - 2.
        const int category = random.Percent(10) ? 1 : random.Between(2, kCategories + 1);
        const int subcategory = category == 1 || random.Percent(20)
                                    ? 1
                                    : 2 + (category - 2) * kSubcategoriesPerCategory +
                                          random.Between(0, kSubcategoriesPerCategory - 1);
        const int people = random.Percent(20) ? 1 : random.Between(2, kPeople + 1);
        const QString description = Describe(random.Pick(kDescriptions), random.Pick(kTopics));
        // About 60 percent of the notes are empty: half by the Percent(50) roll, and a fifth of
        // the others because NoteText draws 0 sentences.
        ok &= entry.Int(i + 1)
                  .Text(description)
                  .Text(firstDay.addDays(day).toString(Qt::ISODate))
                  .Int(Duration(random))
                  .Int(people)
                  .Int(category)
                  .Int(subcategory)
                  .Int(Status(random))
                  .Text(random.Percent(50) ? QString() : NoteText(random, 4))
                  .Int(random.Between(1, 5))
                  .Int(random.Between(1, 5))
                  .Run();
        std::vector<int> roles;
        const int count = random.Between(1, 3);
        // Draws again on a duplicate until one to three different roles are found, so kRoles must
        // be at least 3 for the loop to be sure to end.
        while (int(roles.size()) < count) {
            const int role = random.Between(2, kRoles + 1);
            if (std::find(roles.begin(), roles.end(), role) == roles.end())
                roles.push_back(role);
        }
        for (const int role : roles) ok &= link.Int(++links).Int(role).Int(i + 1).Run();
    }
    return ok;
}

// Stores the last ID used in each table. The named items started at 2, so theirs is the count plus
// one; entries and links started at 1, so theirs is the count itself.
bool InsertCounters(sqlite3* db, int entries, int links) {
    const std::pair<const char*, int> counters[] = {
        {"Role", kRoles + 1},          {"People", kPeople + 1},
        {"Category", kCategories + 1}, {"Subcategory", kCategories * kSubcategoriesPerCategory + 1},
        {"TimeRegister", entries},     {"RoleTime", links}};
    CInsert counter(db, "INSERT INTO Autonumber(TableName,LastID) VALUES(?,?)");
    bool ok = true;
    for (const auto& [table, last] : counters) ok &= counter.Text(QString::fromUtf8(table)).Int(last).Run();
    return ok;
}

bool FillDatabase(sqlite3* db, int entries, const QDate& lastDay) {
    // Each size has its own stream. The last day is not part of the seed, so the same size made on
    // another day draws the same values with other dates.
    CRandom random(0x4B4149524F5641ull ^ uint64_t(entries));
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK)
        return false;
    int links = 0;
    // The order matters: InsertEntries sets links before InsertCounters reads it, and a step that
    // fails skips those after it.
    const bool ok = InsertNamedItems(db, random) && InsertEntries(db, random, entries, lastDay, links) &&
                    InsertCounters(db, entries, links);
    // A failed COMMIT counts as failure, and a successful ROLLBACK still returns false through ok.
    return sqlite3_exec(db, ok ? "COMMIT" : "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK && ok;
}

// Whether the cached file holds `entries` entries ending on `lastDay`.
bool IsCurrent(const QString& path, int entries, const QDate& lastDay) {
    sqlite3* db = nullptr;
    bool current = false;
    // Read-only and without the create flag, so a file that does not exist fails to open and
    // counts as not current.
    if (sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr) ==
        SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        // ISO dates sort as text in date order, so max gives the latest day. Nothing else is
        // compared: after a change to the word lists or weights, a file already made today stays
        // in use until it is deleted.
        if (sqlite3_prepare_v2(db, "SELECT count(*), max(OccurTime) FROM TimeRegister", -1, &stmt, nullptr) ==
                SQLITE_OK &&
            sqlite3_step(stmt) == SQLITE_ROW) {
            const char* last = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
            // Without rows max is NULL and last is null, so a database of 0 entries is made anew
            // each time.
            current = sqlite3_column_int(stmt, 0) == entries && last &&
                      QString::fromUtf8(last) == lastDay.toString(Qt::ISODate);
        }
        sqlite3_finalize(stmt);
    }
    // Also needed after a failed open, which can still leave a handle; closing a null one does
    // nothing.
    sqlite3_close(db);
    return current;
}

}  // namespace

bool GenerateDatabase(const QString& path, int entries, const QDate& lastDay) {
    // The arguments are checked first, so a bad count or date creates no file. A failure further
    // down leaves the file behind, and CachedDatabase removes it.
    if (entries < 0 || !lastDay.isValid() || CreateDatabase(path) != DatabaseState::Created)
        return false;
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
              SQLITE_OK;
    // The rows go in without the triggers, and the kept totals are counted once at the end, as
    // the program makes them for a file that lacks them.
    ok = ok && sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_TRIGGER, 0, nullptr) == SQLITE_OK;
    ok = ok && FillDatabase(db, entries, lastDay);
    // The close stands before ok so that it runs after a failure too. The CInsert destructors have
    // finalized their statements by now; an open one would make sqlite3_close fail.
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    CAdoConnection connection(path);
    return ok && RebuildEntryTotals(connection);
}

QString CachedDatabase(int entries) {
    const QString folder = QStringLiteral(KAIROVA_BENCH_DATA_DIR);
    const QString path = folder + QStringLiteral("/kairova-%1.cdb").arg(entries);
    // Read once, so that the check and the new database agree on the day even across midnight.
    const QDate today = Clock::Now().date();
    if (IsCurrent(path, entries, today))
        return path;
    // Made under a private name and renamed into place, so a benchmark running beside this one
    // never opens half a file.
    const QString temporary = path + QStringLiteral(".%1.tmp").arg(::getpid());
    // An earlier process with the same ID may have left this file, and GenerateDatabase needs to
    // create it new.
    QFile::remove(temporary);
    // The temporary file is in the same folder, so the rename replaces an outdated database in one
    // step. On failure the caller gets an empty string.
    if (!QDir().mkpath(folder) || !GenerateDatabase(temporary, entries, today) ||
        ::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(temporary);
        return QString();
    }
    return path;
}

int EntriesToRun() {
    // The value is 0 when the variable is unset or not a number, so those cases take the default
    // as well.
    const int entries = qEnvironmentVariableIntValue("KAIROVA_BENCH_ENTRIES");
    return entries > 0 ? entries : 100000;
}

}  // namespace BenchData
