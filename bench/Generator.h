#pragma once

#include <QDate>
#include <QString>

// Realistic databases for the benchmarks: the program's schema filled with bare SQLite inserts.
namespace BenchData {

constexpr int kRoles = 200;
constexpr int kPeople = 500;
constexpr int kCategories = 100;
constexpr int kSubcategoriesPerCategory = 5;

// Makes a new database at `path` holding `entries` time entries spread over the ten years that
// end on `lastDay` (the last entry falls on it), with kRoles roles, kPeople people, kCategories
// categories of kSubcategoriesPerCategory subcategories each (IDs from 2; 1 is the reserved row),
// one to three role links per entry, Autonumber at the largest IDs and the kept totals counted
// from them. The same `entries` and `lastDay` give the same file byte for byte. False when `path`
// exists or a write failed.
bool GenerateDatabase(const QString& path, int entries, const QDate& lastDay);

// The cached database of `entries` entries ending today, `<build>/bench-data/kairova-<N>.cdb`,
// made first when it is missing or ends on another day. Empty when it could not be made.
// Benchmarks that change data work on a copy of it.
QString CachedDatabase(int entries);

// The entries a benchmark runs on: KAIROVA_BENCH_ENTRIES, or 100,000 when it is not set.
int EntriesToRun();

}  // namespace BenchData
