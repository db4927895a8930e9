#pragma once

#include <cstdint>

// One row of an analysis' data query; only the fields the kind's query delivers are meaningful.
struct AnalysisRecord {
    uint8_t status = 0;
    int64_t duration = 0;     // minutes as stored, negative ones too
    int64_t subcategory = 0;  // identifiers are 64-bit
    int64_t people = 0;
    int64_t category = 0;
    int64_t role = 0;
    uint8_t urgency = 0;
    uint8_t importance = 0;
};

// What the lines of an analysis are counted by. A subcategory is always taken under its category.
enum class AnalysisBy { Role, People, Category, Subcategory };
