/*
 * Serves the rows of a long list by number while holding only a limited set of pages in memory.
 * Row looks for the kept page that covers the number; on a miss ReadAround reads one from the
 * database, bounded by the keys of its kept neighbours, and Keep stores it. Reset comes first,
 * since its listing and count steer the later reads. A row pointer handed out points into a page,
 * so it holds only until a later call reads, removes or clears rows.
 */
#include "ui/main/CEntryPages.h"

#include "app/settings/AppSettings.h"
#include "data/CAdoConnection.h"
#include "ui/main/RowNumbers.h"

#include <algorithm>

CEntryPages::CEntryPages() : m_rs(AppDatabase) {}

bool CEntryPages::Reset(EntryListing listing, int count) {
    m_listing = std::move(listing);
    m_count = std::max(count, 0);
    m_pages.clear();
    m_failed = false;
    // The first page at once: the list shows it first, and a list that cannot be read fails here.
    Page page;
    // A failure here is told by the return value alone: m_failed stays false and m_readFailed is
    // not called.
    if (!ReadPage({}, std::min(kPageRows, m_count), page))
        return false;
    if (!page.rows.empty())
        Keep(0, std::move(page));
    return true;
}

void CEntryPages::Clear() {
    m_listing = {};
    m_count = 0;
    m_pages.clear();
    m_failed = false;
}

const TimeEntryRow* CEntryPages::Row(int row) {
    if (row < 0 || row >= m_count)
        return nullptr;
    // The page before the first one that starts after `row` is the only one that can hold it. With
    // pages of 128 rows at 0 and 300, row 200 finds the page at 0, but offset 200 lies past its
    // rows, so the row is in the gap.
    const auto next = m_pages.upper_bound(row);
    if (next != m_pages.begin()) {
        const auto& [first, page] = *std::prev(next);
        const size_t offset = size_t(row - first);
        if (offset < page.rows.size()) {
            std::prev(next)->second.used = ++m_uses;
            return &page.rows[offset];
        }
    }
    // After a failed read the kept pages still serve their rows; only rows that would need a new
    // read give nullptr.
    return m_failed ? nullptr : ReadAround(row, next);
}

bool CEntryPages::Failed() {
    // An empty result without an error means that the file holds fewer rows than were counted,
    // which is no failure and leaves later reads allowed.
    if (m_rs.LastError() == 0)
        return false;
    m_failed = true;
    if (m_readFailed)
        m_readFailed();
    return true;
}

// The rows between the kept page above `row` and `next`, the one below it, are read from the
// nearer end of that gap: past the rows up to its page by their keys alone, then the page.
const TimeEntryRow* CEntryPages::ReadAround(int row, Pages::iterator next) {
    EntryStretch stretch;
    int gapStart = 0;
    int gapEnd = m_count;
    if (next != m_pages.begin()) {
        const auto& [first, page] = *std::prev(next);
        gapStart = first + int(page.rows.size());
        stretch.after = page.last;
    }
    if (next != m_pages.end()) {
        gapEnd = next->first;
        stretch.before = next->second.first;
    }
    Page page;
    int first = 0;
    if (row - gapStart <= gapEnd - 1 - row) {
        // A row near the gap's start gets a page that joins the kept one, with nothing to skip.
        // Further in, the page is centred on the row: for a gap from 128 to 1000 and row 400, it
        // starts at 336 after 208 skipped entries.
        first = row - gapStart < kPageRows ? gapStart : row - kPageRows / 2;
        if (first > gapStart && !(stretch.after = SkipEntries(m_rs, m_listing, stretch, first - gapStart))) {
            Failed();
            return nullptr;
        }
        if (!ReadPage(stretch, std::min(kPageRows, gapEnd - first), page) && Failed())
            return nullptr;
    } else {
        stretch.fromEnd = true;
        // `end` is one past the page's last row. In the same gap row 700 is nearer the lower end:
        // `end` is 764, 236 entries are skipped from below, and a full page covers 636 to 763.
        const int end = gapEnd - 1 - row < kPageRows ? gapEnd : row + kPageRows / 2;
        if (end < gapEnd && !(stretch.before = SkipEntries(m_rs, m_listing, stretch, gapEnd - end))) {
            Failed();
            return nullptr;
        }
        if (!ReadPage(stretch, std::min(kPageRows, end - gapStart), page) && Failed())
            return nullptr;
        // The rows were read from the bottom up, so they and the two end keys are turned round
        // into list order, which later reads beside this page depend on.
        std::reverse(page.rows.begin(), page.rows.end());
        std::swap(page.first, page.last);
        // Counted back from the rows really read, so that a short page still ends at `end`.
        first = end - int(page.rows.size());
    }
    if (page.rows.empty())
        return nullptr;
    const size_t offset = size_t(row - first);
    // With fewer rows than expected the page can miss `row`, and the unsigned offset means nothing
    // when `row` lies before `first`. The page is kept all the same.
    const bool holdsRow = row >= first && offset < page.rows.size();
    Keep(first, std::move(page));
    return holdsRow ? &m_pages[first].rows[offset] : nullptr;
}

bool CEntryPages::ReadPage(const EntryStretch& stretch, int limit, Page& page) {
    const bool alterColor = AppSettings.alterColor;
    page.rows.reserve(size_t(limit));
    const bool read =
        ListEntryPage(m_rs, m_listing, stretch, limit, [&](ListedEntry& entry, const EntryKey& key) {
            TimeEntryRow row;
            row.id = entry.id;
            row.date = std::move(entry.dayText);
            row.description = std::move(entry.description);
            row.minutes = entry.minutes;
            // The status is set only with the alterColor option on, and a value outside 0 to 3
            // becomes 0.
            if (alterColor)
                row.status = entry.status >= 0 && entry.status <= 3 ? uint8_t(entry.status) : 0;
            if (page.rows.empty())
                page.first = key;
            page.last = key;
            page.rows.push_back(std::move(row));
        });
    return read;
}

void CEntryPages::Keep(int first, Page page) {
    // Room is made before the new page goes in, so the map never exceeds kKeptPages. The page
    // dropped may be a neighbour ReadAround found, so its iterator must not be used after this
    // call.
    if (m_pages.size() >= size_t(kKeptPages)) {
        const auto oldest =
            std::min_element(m_pages.begin(), m_pages.end(),
                             [](const auto& a, const auto& b) { return a.second.used < b.second.used; });
        m_pages.erase(oldest);
    }
    page.used = ++m_uses;
    m_pages.insert_or_assign(first, std::move(page));
}

void CEntryPages::Remove(int row) {
    if (row < 0 || row >= m_count)
        return;
    --m_count;
    const auto next = m_pages.upper_bound(row);
    if (next != m_pages.begin()) {
        const auto holder = std::prev(next);
        std::vector<TimeEntryRow>& rows = holder->second.rows;
        const size_t offset = size_t(row - holder->first);
        // The page keeps the keys of its ends: the entry gone still bounds the rows around it.
        if (offset < rows.size())
            rows.erase(rows.begin() + qsizetype(offset));
        // An empty page covers no row; without it its place is an ordinary gap that ReadAround can
        // fill.
        if (rows.empty())
            m_pages.erase(holder);
    }
    // Pages are filed by row number, so those below the removed row have to move as well: with row
    // 10 gone, the page at 128 belongs at 127.
    MoveUpBelow(m_pages, row);
}

int CEntryPages::KeptRows() const {
    int rows = 0;
    for (const auto& [first, page] : m_pages) rows += int(page.rows.size());
    return rows;
}
