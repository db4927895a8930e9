#pragma once

#include <cstdint>

// One row of an analysis' data query: the figures of one entry, one role link or the kept totals
// of a month, for one item; only the figures the kind's query delivers are meaningful.
struct AnalysisRecord {
    int64_t item = 0;     // the role, person, category or importance
    int64_t sub = 0;      // the subcategory of a category, the urgency of an importance; else 0
    int64_t minutes = 0;  // as stored, negative ones too
    double importanceMinutes = 0;
    double urgencyMinutes = 0;
    uint32_t entries = 0;
    uint32_t byStatus[4] = {};
};

// What the lines of an analysis are counted by. A subcategory is always taken under its category.
enum class AnalysisBy { Role, People, Category, Subcategory };
