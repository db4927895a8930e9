// Another program's write transaction on a database: lock-holder <file> immediate|exclusive.
// Prints "locked" once BEGIN IMMEDIATE or BEGIN EXCLUSIVE has succeeded, holds the lock until its
// standard input ends, then rolls back. Exit code 0, or 1 when the lock could not be taken.
#include <cstdio>
#include <cstring>
#include <sqlite3.h>

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const char* begin = std::strcmp(argv[2], "exclusive") == 0 ? "BEGIN EXCLUSIVE" : "BEGIN IMMEDIATE";
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
        sqlite3_exec(db, begin, nullptr, nullptr, nullptr) != SQLITE_OK) {
        std::puts("failed");
        sqlite3_close(db);
        return 1;
    }
    std::puts("locked");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    return 0;
}
