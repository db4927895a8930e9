#pragma once

#include <QString>

// Rows written straight into AppDatabase's file for a test's fixture (IDs given, no counters).
struct FixtureEntry {
    int id = 0;
    QString date{};       // stored form, "YYYY-MM-DD"
    qint64 minutes = 30;  // any, as a file edited elsewhere may hold
    QString description{};
    int status = 0;
    int importance = 1;
    int urgency = 1;
    int people = 1;
    int category = 1;
    int subcategory = 1;
    QString note{};
};

// Runs one statement on AppDatabase; a failure fails the test.
void ExecSql(const QString& sql);
void AddEntry(const FixtureEntry& entry);
// A Role, People, Category or Subcategory row; `parent` only for a subcategory.
void AddNamedItem(const QString& table, int id, const QString& name, int priority = 1, int parent = 1);
void AddRoleLink(int id, int role, int entry);
// A file made with the schema of the first format, as this program's older versions made it.
void MakeFormat1File(const QString& path);
