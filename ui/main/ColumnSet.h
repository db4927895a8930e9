#pragma once

#include <cstdint>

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
};
