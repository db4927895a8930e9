#pragma once

#include <QDate>

#include <vector>

// The one-line entry's grammar as a table of lines, read by the parser's tests and stored through
// the window and `kairova add` alike.

// A line that reads, with its fields as "minutes|description|roles|person|category/subcategory|
// importance|urgency|day" (unset ones "-"), the day words read on kParsedLinesDay.
struct ParsedLine {
    const char* line;
    const char* fields;
};
// A line refused, with the characters of the word at fault and why.
struct RefusedLine {
    const char* line;
    const char* word;
    const char* message;
};

inline const QDate kParsedLinesDay(2026, 12, 25);  // a Friday
extern const std::vector<ParsedLine> kParsedLines;
extern const std::vector<RefusedLine> kRefusedLines;
