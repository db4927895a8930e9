#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The columns of the main list, one set per kind of table it shows. Each set's columns begin with
// the hidden record ID.
enum class ColumnSet : std::uint8_t {
    Names = 0,               // Roles, People: Name
    TimeEntries = 1,         // Time Register, Search results: Date, Desc, Amount
    Categories = 2,          // Type, Name
    Durations = 3,           // analyses: Name, Duration
    DurationsWithType = 4,   // analyses with subcategory or status lines: Name, Duration, Type
    Priorities = 5,          // priority comparisons: Name, Priority, Important, Urgent
    PrioritiesWithType = 6,  // the same with subcategory lines: ... Urgent, Type
    Trend = 7,               // trends: Name, one column per week or month, Total
    Targets = 8,             // targets: Name, Target, Done, Balance, Share, Type
};

// One column of the main list: its heading names it (the list shows no header), its width is in
// the handheld's pixels, and a width of 0 hides it.
struct ListColumn {
    QString heading;
    int width = 0;
    bool rightAligned = false;

    bool IsShown() const { return width > 0; }
};

// A set's columns and the one that takes the room the others leave.
struct ListColumns {
    std::vector<ListColumn> columns;
    int mainColumn = 1;
};

// The columns of `set` at their handheld widths; the time entries' date column is `dateWidth`
// wide, and the description takes what the date leaves; a trend has a column for each of `steps`,
// its weeks or months. Whoever shows or writes the list's columns takes them from here: the list,
// its export and the command line's report.
ListColumns ListColumnsOf(ColumnSet set, int dateWidth = 0, const QStringList& steps = {});
