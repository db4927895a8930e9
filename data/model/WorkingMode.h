#pragma once

#include <cstdint>

// The list the main view shows. One byte; the values are those the program has always used, and
// the working-mode menu holds the modes' commands in this order.
enum class WorkingMode : std::uint8_t {
    TimeRegister = 0,
    Categories = 1,
    Roles = 2,
    People = 3,
    SearchResults = 4,
    Analysis = 5,
};

constexpr WorkingMode kWorkingModes[] = {WorkingMode::TimeRegister,  WorkingMode::Categories,
                                         WorkingMode::Roles,         WorkingMode::People,
                                         WorkingMode::SearchResults, WorkingMode::Analysis};

// Time Register and Search results list time entries.
constexpr bool ListsTimeEntries(WorkingMode mode) {
    return mode == WorkingMode::TimeRegister || mode == WorkingMode::SearchResults;
}
