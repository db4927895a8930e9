/*
 * Gives each picture test the same starting point: a fixed locale and clock, and a database filled
 * with sample records. PictureTest::SetUp makes the database before FillPictureDatabase adds to
 * it, and the entries' dates are counted from PictureNow, the same moment the clock is set to.
 * TearDown gives the clock back and reports windows still showing.
 */
#include "app/settings/AppState.h"
#include "platform/core/Clock.h"
#include "tests/pictures/Pictures.h"
#include "tests/support/FixtureRecords.h"

#include <QApplication>
#include <QLocale>
#include <QWidget>

namespace {

// Person, category, subcategory and role are record numbers, not positions. A row's subcategory
// has to belong to its category, as FillPictureDatabase pairs them: "Gym" has category 4,
// subcategory 6 and role 5, which are Home, Health and Parent.
struct Day {
    int offset;  // days from the picture day
    const char* description;
    int minutes, status, importance, person, category, subcategory, role;
    const char* note;
};

// Two weeks of a consultant's time, the picture week included, then some of the two months before
// for the trends.
const Day kEntries[] = {
    {-9, "Quarterly planning", 120, 1, 4, 2, 2, 2, 2, "Draft roadmap agreed"},
    {-8, "Code review", 45, 1, 3, 3, 2, 3, 3, ""},
    {-7, "Client workshop", 180, 1, 5, 4, 3, 4, 4, "Bring the prototype"},
    {-3, "Team meeting", 60, 1, 3, 2, 2, 2, 2, "Weekly sync"},
    {-3, "Fix invoice export", 95, 2, 4, 3, 2, 3, 3, ""},
    {-2, "Meet client about renewal", 50, 3, 5, 4, 3, 4, 4, "Asked for a discount"},
    {-2, "Gym", 65, 1, 2, 1, 4, 6, 5, ""},
    {-1, "Write release notes", 40, 0, 2, 3, 2, 3, 3, ""},
    {0, "Interview candidate", 75, 2, 4, 5, 2, 2, 2, "Second round"},
    {0, "Garden: plant tomatoes", 30, 0, 1, 1, 4, 7, 5, ""},
    {1, "Budget review", 90, 0, 3, 2, 2, 2, 2, ""},
    {-68, "Quarterly review", 150, 1, 4, 2, 2, 2, 2, ""},
    {-61, "Client workshop", 240, 1, 5, 4, 3, 4, 4, ""},
    {-55, "Team meeting", 60, 1, 3, 2, 2, 2, 2, ""},
    {-47, "Fix the importer", 180, 1, 4, 3, 2, 3, 3, ""},
    {-40, "Gym", 90, 1, 2, 1, 4, 6, 5, ""},
    {-33, "Client call", 45, 1, 4, 4, 3, 5, 4, ""},
    {-26, "Code review", 120, 1, 3, 3, 2, 3, 3, ""},
    {-19, "Team meeting", 60, 1, 3, 2, 2, 2, 2, ""},
    {-16, "Garden: sow beans", 75, 1, 1, 1, 4, 7, 5, ""},
};

void FillPictureDatabase() {
    // Only the first row of each list spells out its type, and the others take it from there, so a
    // new first row has to spell it too.
    for (auto [id, name, priority] :
         {std::tuple{2, "Manager", 1}, {3, "Developer", 2}, {4, "Consultant", 2}, {5, "Parent", 3}})
        AddNamedItem("Role", id, name, priority);
    for (auto [id, name] : {std::pair{2, "Anna Berg"}, {3, "Ben Okafor"}, {4, "Chen Li"}, {5, "Dora Novak"}})
        AddNamedItem("People", id, name, 2);
    for (auto [id, name, priority] : {std::tuple{2, "Work", 1}, {3, "Clients", 1}, {4, "Home", 2}})
        AddNamedItem("Category", id, name, priority);
    // The last number is the category the subcategory belongs to, so the categories are added
    // first.
    for (auto [id, name, parent] : {std::tuple{2, "Meetings", 2},
                                    {3, "Development", 2},
                                    {4, "Visits", 3},
                                    {5, "Calls", 3},
                                    {6, "Health", 4},
                                    {7, "Garden", 4}})
        AddNamedItem("Subcategory", id, name, 1, parent);
    int id = 1;
    for (const Day& day : kEntries) {
        // Counting up before use makes the first entry number 2, like the first record of each
        // list above.
        ++id;
        // Urgency mirrors importance, so 5 gives 1 and 2 gives 4. An offset of -9 gives the date
        // 2024-06-03, and 1 gives 2024-06-13.
        AddEntry({.id = id,
                  .date = PictureNow().date().addDays(day.offset).toString(Qt::ISODate),
                  .minutes = day.minutes,
                  .description = day.description,
                  .status = day.status,
                  .importance = day.importance,
                  .urgency = 6 - day.importance,
                  .people = day.person,
                  .category = day.category,
                  .subcategory = day.subcategory,
                  .note = day.note});
        AddRoleLink(id, day.role, id);
    }
}

}  // namespace

QDateTime PictureNow() {
    return QDateTime(QDate(2024, 6, 12), QTime(10, 30));
}

void PictureTest::SetUp() {
    QLocale::setDefault(PictureLocale());
    m_env.MakeDatabase();
    ResetStartupState();
    // Rows with offset 0 fall on the day the clock now tells, so they show as today's.
    Clock::SetNow(PictureNow());
    FillPictureDatabase();
}

void PictureTest::TearDown() {
    Clock::ResetNow();
    // Hidden windows are tolerated here; each visible one is reported by name.
    for (QWidget* widget : QApplication::topLevelWidgets())
        EXPECT_FALSE(widget->isVisible()) << "left open: " << widget->objectName().toStdString();
}
