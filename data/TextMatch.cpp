/*
 * Folds UTF-8 text for caseless comparison and lets SQL statements search with it. FoldCase and
 * the SQL function both fold through FoldUtf8, so they agree: it lowers ASCII bytes directly,
 * decodes longer characters, looks them up in the table of full foldings and writes the result
 * back as UTF-8. ContainsText folds the searched-for part, leaves it with SQLite for later rows,
 * and folds a row's text only when a search in place cannot settle the answer. The string those
 * texts are folded into belongs to the registered function and is shared by its calls.
 */
#include "data/TextMatch.h"

#include <QByteArray>

#include <algorithm>
#include <cstring>
#include <memory>
#include <sqlite3.h>
#include <string_view>

namespace {

// The characters whose full folding is more than one character; every other one folds to its
// simple folding (QChar::toCaseFolded). Sorted by the character that folds.
struct FullFolding {
    char16_t from;
    // A shorter folding leaves the rest zero, which AppendFoldedCode skips: 0x00DF holds 0x0073,
    // 0x0073, 0.
    char16_t to[3];
};
// A row out of order could be missed by the binary search in AppendFoldedCode, and its character
// would then get only its simple folding. The results are not folded again: 0x1F80 and 0x1F88 both
// give 0x1F00, 0x03B9, which is how the two match.
constexpr FullFolding kFullFoldings[] = {
    {0x00DF, {0x0073, 0x0073}},         {0x0130, {0x0069, 0x0307}},
    {0x0149, {0x02BC, 0x006E}},         {0x01F0, {0x006A, 0x030C}},
    {0x0390, {0x03B9, 0x0308, 0x0301}}, {0x03B0, {0x03C5, 0x0308, 0x0301}},
    {0x0587, {0x0565, 0x0582}},         {0x1E96, {0x0068, 0x0331}},
    {0x1E97, {0x0074, 0x0308}},         {0x1E98, {0x0077, 0x030A}},
    {0x1E99, {0x0079, 0x030A}},         {0x1E9A, {0x0061, 0x02BE}},
    {0x1E9E, {0x0073, 0x0073}},         {0x1F50, {0x03C5, 0x0313}},
    {0x1F52, {0x03C5, 0x0313, 0x0300}}, {0x1F54, {0x03C5, 0x0313, 0x0301}},
    {0x1F56, {0x03C5, 0x0313, 0x0342}}, {0x1F80, {0x1F00, 0x03B9}},
    {0x1F81, {0x1F01, 0x03B9}},         {0x1F82, {0x1F02, 0x03B9}},
    {0x1F83, {0x1F03, 0x03B9}},         {0x1F84, {0x1F04, 0x03B9}},
    {0x1F85, {0x1F05, 0x03B9}},         {0x1F86, {0x1F06, 0x03B9}},
    {0x1F87, {0x1F07, 0x03B9}},         {0x1F88, {0x1F00, 0x03B9}},
    {0x1F89, {0x1F01, 0x03B9}},         {0x1F8A, {0x1F02, 0x03B9}},
    {0x1F8B, {0x1F03, 0x03B9}},         {0x1F8C, {0x1F04, 0x03B9}},
    {0x1F8D, {0x1F05, 0x03B9}},         {0x1F8E, {0x1F06, 0x03B9}},
    {0x1F8F, {0x1F07, 0x03B9}},         {0x1F90, {0x1F20, 0x03B9}},
    {0x1F91, {0x1F21, 0x03B9}},         {0x1F92, {0x1F22, 0x03B9}},
    {0x1F93, {0x1F23, 0x03B9}},         {0x1F94, {0x1F24, 0x03B9}},
    {0x1F95, {0x1F25, 0x03B9}},         {0x1F96, {0x1F26, 0x03B9}},
    {0x1F97, {0x1F27, 0x03B9}},         {0x1F98, {0x1F20, 0x03B9}},
    {0x1F99, {0x1F21, 0x03B9}},         {0x1F9A, {0x1F22, 0x03B9}},
    {0x1F9B, {0x1F23, 0x03B9}},         {0x1F9C, {0x1F24, 0x03B9}},
    {0x1F9D, {0x1F25, 0x03B9}},         {0x1F9E, {0x1F26, 0x03B9}},
    {0x1F9F, {0x1F27, 0x03B9}},         {0x1FA0, {0x1F60, 0x03B9}},
    {0x1FA1, {0x1F61, 0x03B9}},         {0x1FA2, {0x1F62, 0x03B9}},
    {0x1FA3, {0x1F63, 0x03B9}},         {0x1FA4, {0x1F64, 0x03B9}},
    {0x1FA5, {0x1F65, 0x03B9}},         {0x1FA6, {0x1F66, 0x03B9}},
    {0x1FA7, {0x1F67, 0x03B9}},         {0x1FA8, {0x1F60, 0x03B9}},
    {0x1FA9, {0x1F61, 0x03B9}},         {0x1FAA, {0x1F62, 0x03B9}},
    {0x1FAB, {0x1F63, 0x03B9}},         {0x1FAC, {0x1F64, 0x03B9}},
    {0x1FAD, {0x1F65, 0x03B9}},         {0x1FAE, {0x1F66, 0x03B9}},
    {0x1FAF, {0x1F67, 0x03B9}},         {0x1FB2, {0x1F70, 0x03B9}},
    {0x1FB3, {0x03B1, 0x03B9}},         {0x1FB4, {0x03AC, 0x03B9}},
    {0x1FB6, {0x03B1, 0x0342}},         {0x1FB7, {0x03B1, 0x0342, 0x03B9}},
    {0x1FBC, {0x03B1, 0x03B9}},         {0x1FC2, {0x1F74, 0x03B9}},
    {0x1FC3, {0x03B7, 0x03B9}},         {0x1FC4, {0x03AE, 0x03B9}},
    {0x1FC6, {0x03B7, 0x0342}},         {0x1FC7, {0x03B7, 0x0342, 0x03B9}},
    {0x1FCC, {0x03B7, 0x03B9}},         {0x1FD2, {0x03B9, 0x0308, 0x0300}},
    {0x1FD3, {0x03B9, 0x0308, 0x0301}}, {0x1FD6, {0x03B9, 0x0342}},
    {0x1FD7, {0x03B9, 0x0308, 0x0342}}, {0x1FE2, {0x03C5, 0x0308, 0x0300}},
    {0x1FE3, {0x03C5, 0x0308, 0x0301}}, {0x1FE4, {0x03C1, 0x0313}},
    {0x1FE6, {0x03C5, 0x0342}},         {0x1FE7, {0x03C5, 0x0308, 0x0342}},
    {0x1FF2, {0x1F7C, 0x03B9}},         {0x1FF3, {0x03C9, 0x03B9}},
    {0x1FF4, {0x03CE, 0x03B9}},         {0x1FF6, {0x03C9, 0x0342}},
    {0x1FF7, {0x03C9, 0x0342, 0x03B9}}, {0x1FFC, {0x03C9, 0x03B9}},
    {0xFB00, {0x0066, 0x0066}},         {0xFB01, {0x0066, 0x0069}},
    {0xFB02, {0x0066, 0x006C}},         {0xFB03, {0x0066, 0x0066, 0x0069}},
    {0xFB04, {0x0066, 0x0066, 0x006C}}, {0xFB05, {0x0073, 0x0074}},
    {0xFB06, {0x0073, 0x0074}},         {0xFB13, {0x0574, 0x0576}},
    {0xFB14, {0x0574, 0x0565}},         {0xFB15, {0x0574, 0x056B}},
    {0xFB16, {0x057E, 0x0576}},         {0xFB17, {0x0574, 0x056D}},
};

// Bytes from 0x80 up pass through unchanged, so this can run over the bytes of longer characters
// without altering them.
constexpr unsigned char AsciiLower(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// Shifts bind tighter than `|`, so each lead byte is its length mark joined with the top bits.
// U+03B9 takes two bytes: 0xC0 | 0x0E gives 0xCE, then 0x80 | 0x39 gives 0xB9. `code` is not
// checked here: it must already be a valid character.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += char(code);
    } else if (code < 0x800) {
        out += char(0xC0 | code >> 6);
        out += char(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += char(0xE0 | code >> 12);
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    } else {
        out += char(0xF0 | code >> 18);
        out += char(0x80 | (code >> 12 & 0x3F));
        out += char(0x80 | (code >> 6 & 0x3F));
        out += char(0x80 | (code & 0x3F));
    }
}

void AppendFoldedCode(std::string& out, char32_t code) {
    const auto* end = std::end(kFullFoldings);
    // The search gives the first row not below `code`, which need not be its own: U+00E9 lands on
    // the row of 0x0130 and so goes on to its simple folding.
    const auto* found = std::lower_bound(std::begin(kFullFoldings), end, code,
                                         [](const FullFolding& f, char32_t c) { return f.from < c; });
    if (found != end && found->from == code) {
        for (const char16_t c : found->to) {
            if (c)
                AppendUtf8(out, c);
        }
        return;
    }
    AppendUtf8(out, QChar::toCaseFolded(code));
}

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// The character of the well-formed UTF-8 sequence at `text` and its length; 0 for any other byte.
int DecodeUtf8(const unsigned char* text, int bytes, char32_t& code) {
    const unsigned char lead = text[0];
    int length = 0;
    char32_t least = 0;
    // The leads 0xC0, 0xC1 and those above 0xF4 begin no valid character and leave the length at
    // 0. `least` is the smallest character that needs the length.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07, least = 0x10000;
    }
    // Tested before the following bytes are read, so a character cut off at the end of the text is
    // refused without reading past it.
    if (length == 0 || length > bytes)
        return 0;
    for (int i = 1; i < length; ++i) {
        if (!IsContinuation(text[i]))
            return 0;
        // 0xC3 0xA9 starts as 0x03 and becomes 0x03 << 6 | 0x29 = 0xE9.
        code = code << 6 | (text[i] & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    // Longer spellings of a character are refused: 0xE0 0x80 0xAF would give 0x2F, which is below
    // 0x800. `code` may have been written even when the result is 0, so it counts only together
    // with a length.
    return code < least || code > 0x10FFFF || surrogate ? 0 : length;
}

// Folds UTF-8 text into `out`, in UTF-8. A byte that begins no well-formed character is kept as
// it is: it folds to nothing else and matches only itself.
void FoldUtf8(const unsigned char* text, int bytes, std::string& out) {
    out.clear();
    for (int i = 0; i < bytes;) {
        if (text[i] < 0x80) {
            out += char(AsciiLower(text[i++]));
            continue;
        }
        char32_t code = 0;
        const int length = DecodeUtf8(text + i, bytes - i, code);
        if (length == 0) {
            // Just one byte is passed over, so the next one is tried afresh: 0xE2 0x82 0x41 keeps
            // its first two bytes and still folds 0x41 to 'a'.
            out += char(text[i++]);
            continue;
        }
        AppendFoldedCode(out, code);
        i += length;
    }
}

// Joins all the bytes with OR and tests their top bits once at the end. An 11-byte text takes one
// word of eight bytes and three single ones. Byte order does not matter, as the mask has the same
// bit in each byte.
bool IsAscii(const unsigned char* text, int bytes) {
    uint64_t high = 0;
    int i = 0;
    for (; i + 8 <= bytes; i += 8) {
        uint64_t word;
        // Copied, because `text` need not be aligned for a 64-bit read.
        std::memcpy(&word, text + i, sizeof word);
        high |= word;
    }
    for (; i < bytes; ++i) high |= text[i];
    return (high & 0x8080808080808080ULL) == 0;
}

// `part` is folded ASCII (so in lower case). ASCII bytes never occur inside a longer UTF-8
// character, so a match of bytes here is a match of characters in any text.
bool AsciiContains(const unsigned char* text, int bytes, std::string_view part) {
    const int length = int(part.size());
    if (length == 0)
        return true;
    const auto first = static_cast<unsigned char>(part[0]);
    // The text is not folded, so its first letter is looked for in both cases: 's' as 's' or 'S',
    // a digit only as itself.
    const unsigned char firstUpper = first >= 'a' && first <= 'z' ? first - ('a' - 'A') : first;
    // A part longer than the text never enters the loop, and the bound keeps text[i + k] inside
    // the text.
    for (int i = 0; i + length <= bytes; ++i) {
        if (text[i] != first && text[i] != firstUpper)
            continue;
        int k = 1;
        while (k < length && AsciiLower(text[i + k]) == static_cast<unsigned char>(part[k])) ++k;
        if (k == length)
            return true;
    }
    return false;
}

// The searched-for text, folded once per statement.
struct Part {
    std::string folded;
    // Describes the folded text, not the one given: "ẞ" is not ASCII but folds to "ss", which is.
    bool isAscii = false;
};

std::unique_ptr<Part> MakePart(sqlite3_value* value) {
    auto part = std::make_unique<Part>();
    FoldUtf8(sqlite3_value_text(value), sqlite3_value_bytes(value), part->folded);
    part->isAscii =
        IsAscii(reinterpret_cast<const unsigned char*>(part->folded.data()), int(part->folded.size()));
    return part;
}

bool Contains(const unsigned char* text, int bytes, const Part& part, std::string& room) {
    // Most texts are plain ASCII: they are matched in place, without folding a copy. An ASCII text
    // folds to ASCII, so it cannot hold a part that is not.
    if (part.isAscii && AsciiContains(text, bytes, part.folded))
        return true;
    if (IsAscii(text, bytes))
        return false;
    // A failed search in place is not final for a text beyond ASCII, because its characters can
    // fold to ASCII: "Straße" holds "strasse" only once folded.
    FoldUtf8(text, bytes, room);
    return std::string_view(room).find(part.folded) != std::string_view::npos;
}

void ContainsText(sqlite3_context* context, int, sqlite3_value** values) {
    if (sqlite3_value_type(values[0]) == SQLITE_NULL || sqlite3_value_type(values[1]) == SQLITE_NULL) {
        sqlite3_result_null(context);
        return;
    }
    // The part is the statement's bound text: SQLite keeps it folded for the following rows.
    const Part* part = static_cast<const Part*>(sqlite3_get_auxdata(context, 1));
    std::unique_ptr<Part> made;
    if (!part) {
        // Runs on the first row, and again for each row when the part is not constant, since
        // SQLite then keeps nothing.
        made = MakePart(values[1]);
        part = made.get();
    }
    // SQLite turns a number into text here, so 42 is searched as "42". The text is fetched before
    // its byte count, which then refers to this UTF-8 form.
    const unsigned char* text = sqlite3_value_text(values[0]);
    // The room the connection's searches fold their texts in, kept from row to row.
    auto& room = *static_cast<std::string*>(sqlite3_user_data(context));
    sqlite3_result_int(context, text && Contains(text, sqlite3_value_bytes(values[0]), *part, room) ? 1 : 0);
    // Handed over only after the search: SQLite may run the deleter at once when it cannot keep
    // the part, and `part` would then point to freed memory.
    if (made)
        sqlite3_set_auxdata(context, 1, made.release(), [](void* kept) { delete static_cast<Part*>(kept); });
}

}  // namespace

// Converts to UTF-8 and back, as FoldUtf8 works on bytes. The result can be longer than `text`,
// since "ß" becomes two letters.
QString FoldCase(QStringView text) {
    const QByteArray utf8 = text.toUtf8();
    std::string folded;
    FoldUtf8(reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()), folded);
    return QString::fromUtf8(folded.data(), qsizetype(folded.size()));
}

// SQLITE_DETERMINISTIC holds because the room carries nothing over between calls: FoldUtf8 empties
// it before use. Each registration makes its own room, so connections do not write into each
// other's.
void AddTextFunctions(sqlite3* db) {
    // SQLite destroys the room with the function, also when adding it fails.
    sqlite3_create_function_v2(db, "ContainsText", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                               new std::string, &ContainsText, nullptr, nullptr,
                               [](void* room) { delete static_cast<std::string*>(room); });
}
