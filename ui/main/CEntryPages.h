#pragma once

#include "data/CAdoRecordset.h"
#include "data/TimeEntries.h"
#include "ui/main/TimeEntryRow.h"

#include <functional>
#include <map>
#include <vector>

// The rows of a time-entry list as far as they have been read: pages of rows in list order, each
// read by the keys of the rows around it (never by counting from the start), the least recently
// used page dropped once too many are kept. The rows are numbered from the top of the list as its
// count gives them; a page at the end is read backwards from the last entry.
class CEntryPages {
public:
    static constexpr int kPageRows = 128;
    static constexpr int kKeptPages = 48;

    CEntryPages();

    // Called once when a page cannot be read (the file locked or gone bad while the list shows);
    // no page is read after it until the next Reset, so that each paint does not wait again.
    void SetReadFailed(std::function<void()> told) { m_readFailed = std::move(told); }

    // A list of `count` rows of `listing` in place of the pages, its first page read; false when
    // that read failed.
    bool Reset(EntryListing listing, int count);
    void Clear();
    int Count() const { return m_count; }

    // The row `row`, read with the rows around it when it is not kept; nullptr past the end, where
    // the file holds no more entries (changed by another program) or after a read failed.
    const TimeEntryRow* Row(int row);
    // The row `row` is gone from the file: the rows below it move up one.
    void Remove(int row);

    // The number of rows kept, which stays under kKeptPages pages whatever the count.
    int KeptRows() const;

private:
    struct Page {
        std::vector<TimeEntryRow> rows;
        EntryKey first;
        EntryKey last;
        quint64 used = 0;
    };
    using Pages = std::map<int, Page>;  // by the number of its first row

    const TimeEntryRow* ReadAround(int row, Pages::iterator next);
    // The skip or read that came back empty failed; tells it the first time.
    bool Failed();
    // Reads up to `limit` rows of `stretch` into a page; false when the query did not open.
    bool ReadPage(const EntryStretch& stretch, int limit, Page& page);
    void Keep(int first, Page page);

    EntryListing m_listing;
    CAdoRecordset m_rs;
    Pages m_pages;
    int m_count = 0;
    quint64 m_uses = 0;
    bool m_failed = false;
    std::function<void()> m_readFailed;
};
