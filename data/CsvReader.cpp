/*
 * Splits CSV text from a device into records, a chunk at a time. Next builds each record from
 * Peek, Take and TakeRun, which share the decoded buffer and its position; Fill reads a new chunk
 * only once the old one is used up. The first error is kept, and later calls of Next return it
 * again.
 */
#include "data/CsvReader.h"

#include <QIODevice>

#include <algorithm>

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;
constexpr QChar kQuote = u'"';
constexpr QChar kByteOrderMark = QChar(0xFEFF);

}  // namespace

CsvReader::CsvReader(QIODevice& in, QChar separator) : m_in(in), m_separator(separator) {}

bool CsvReader::Fill() {
    // A loop, because a chunk may leave nothing to read, such as one that holds only a byte order
    // mark.
    while (m_pos >= m_buffer.size() && !m_broken) {
        const QByteArray bytes = m_in.read(kChunkBytes);
        if (bytes.isEmpty())
            return false;
        m_buffer = m_decoder.decode(bytes);
        m_pos = 0;
        // What follows a NUL or a byte that is no UTF-8 is not read: the file is no text.
        qsizetype bad = m_buffer.indexOf(QChar(0));
        // The text may hold a replacement character of its own, so one is looked for only after a
        // decoding error.
        if (m_decoder.hasError()) {
            const qsizetype replaced = m_buffer.indexOf(QChar::ReplacementCharacter);
            bad = bad < 0 ? replaced : std::min(bad, replaced);
        }
        if (bad >= 0) {
            m_buffer.truncate(bad);
            m_broken = true;
        }
        if (!m_started && m_buffer.startsWith(kByteOrderMark))
            m_pos = 1;
        m_started = true;
    }
    return m_pos < m_buffer.size();
}

bool CsvReader::AtEnd() {
    return !Fill();
}

// A null character means the end; it is never text, as Fill cuts the buffer before a NUL.
QChar CsvReader::Peek() {
    return AtEnd() ? QChar() : m_buffer[m_pos];
}

QChar CsvReader::Take() {
    const QChar c = Peek();
    if (!AtEnd())
        ++m_pos;
    // Only the line feed counts, so CR LF is one line.
    if (c == u'\n')
        ++m_line;
    return c;
}

// Stops at the buffer's end without refilling, so a field that spans chunks takes several calls,
// each after AtEnd. False when a stop character comes first.
bool CsvReader::TakeRun(QString& text, qsizetype& recordChars, std::initializer_list<QChar> stops) {
    qsizetype end = m_pos;
    while (end < m_buffer.size() && std::find(stops.begin(), stops.end(), m_buffer[end]) == stops.end())
        ++end;
    if (end == m_pos)
        return false;
    text.append(QStringView(m_buffer).sliced(m_pos, end - m_pos));
    recordChars += end - m_pos;
    m_pos = end;
    return true;
}

CsvReader::Result CsvReader::Fail(int field, const QString& why) {
    m_error = tr("Line %1, field %2: %3").arg(m_fieldLine).arg(field).arg(why);
    return Error;
}

CsvReader::Result CsvReader::Next(QStringList& fields) {
    fields.clear();
    if (!m_error.isEmpty())
        return Error;
    // Set first: where the text breaks off at a record's start, that record's line is at fault.
    m_recordLine = m_line;
    m_fieldLine = m_line;
    if (AtEnd())
        return m_broken ? Fail(1, tr("the file is not UTF-8 text.")) : End;
    qsizetype recordChars = 0;
    for (;;) {
        const int field = int(fields.size()) + 1;
        m_fieldLine = m_line;
        QString text;
        if (Peek() == kQuote) {
            Take();
            for (;;) {
                // Counts the characters of all fields so far, so an unclosed quote cannot gather
                // the whole file in memory.
                if (recordChars > kMostRecordChars)
                    return Fail(field, tr("the record is too long."));
                if (AtEnd())
                    return Fail(field,
                                m_broken ? tr("the file is not UTF-8 text.") : tr("a quote is not closed."));
                if (TakeRun(text, recordChars, {kQuote, u'\n'}))
                    continue;
                const QChar c = Take();  // a quote, or a line break Take counts
                if (c == kQuote) {
                    // A doubled quote stands for one: "a""b" gives a"b. A single one closes the
                    // field.
                    if (Peek() != kQuote)
                        break;
                    Take();
                }
                text += c;
                ++recordChars;
            }
        } else {
            while (recordChars <= kMostRecordChars && !AtEnd() &&
                   TakeRun(text, recordChars, {m_separator, u'\r', u'\n', kQuote})) {
            }
            if (Peek() == kQuote)
                return Fail(field, tr("a quote stands inside a field that does not start with one."));
        }
        if (recordChars > kMostRecordChars)
            return Fail(field, tr("the record is too long."));
        // Empty fields count too: "a," gives two fields and an empty line gives one.
        fields << text;
        const QChar next = Peek();
        if (next == m_separator) {
            Take();
            continue;
        }
        // A record cut off by bad bytes is not passed on as whole.
        if (AtEnd() && m_broken)
            return Fail(field, tr("the file is not UTF-8 text."));
        if (!next.isNull() && next != u'\r' && next != u'\n')
            return Fail(field, tr("text follows the closing quote."));
        // LF, CR, CR LF or the end of the text ends a record; at the end Take moves nothing.
        if (Take() == u'\r' && Peek() == u'\n')
            Take();
        return Record;
    }
}
