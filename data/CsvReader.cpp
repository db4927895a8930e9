#include "data/CsvReader.h"

#include <QIODevice>

namespace {

constexpr qint64 kChunkBytes = 64 * 1024;
constexpr QChar kQuote = u'"';
constexpr QChar kByteOrderMark = QChar(0xFEFF);

}  // namespace

CsvReader::CsvReader(QIODevice& in, QChar separator) : m_in(in), m_separator(separator) {}

bool CsvReader::Fill() {
    while (m_pos >= m_buffer.size() && !m_broken) {
        const QByteArray bytes = m_in.read(kChunkBytes);
        if (bytes.isEmpty())
            return false;
        m_buffer = m_decoder.decode(bytes);
        m_pos = 0;
        // What follows a NUL or a byte that is no UTF-8 is not read: the file is no text.
        qsizetype bad = m_buffer.indexOf(QChar(0));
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

QChar CsvReader::Peek() {
    return AtEnd() ? QChar() : m_buffer[m_pos];
}

QChar CsvReader::Take() {
    const QChar c = Peek();
    if (!AtEnd())
        ++m_pos;
    if (c == u'\n')
        ++m_line;
    return c;
}

CsvReader::Result CsvReader::Fail(int field, const QString& why) {
    m_error = tr("Line %1, field %2: %3").arg(m_fieldLine).arg(field).arg(why);
    return Error;
}

CsvReader::Result CsvReader::Next(QStringList& fields) {
    fields.clear();
    if (!m_error.isEmpty())
        return Error;
    if (AtEnd())
        return m_broken ? Fail(1, tr("the file is not UTF-8 text.")) : End;
    m_recordLine = m_line;
    m_fieldLine = m_line;
    qsizetype recordChars = 0;
    for (;;) {
        const int field = int(fields.size()) + 1;
        m_fieldLine = m_line;
        QString text;
        if (Peek() == kQuote) {
            Take();
            for (;;) {
                if (AtEnd())
                    return Fail(field,
                                m_broken ? tr("the file is not UTF-8 text.") : tr("a quote is not closed."));
                const QChar c = Take();
                if (c == kQuote) {
                    if (Peek() != kQuote)
                        break;
                    Take();
                }
                text += c;
                if (++recordChars > kMostRecordChars)
                    return Fail(field, tr("the record is too long."));
            }
        } else {
            while (!AtEnd() && Peek() != m_separator && Peek() != u'\r' && Peek() != u'\n') {
                if (Peek() == kQuote)
                    return Fail(field, tr("a quote stands inside a field that does not start with one."));
                text += Take();
                if (++recordChars > kMostRecordChars)
                    return Fail(field, tr("the record is too long."));
            }
        }
        fields << text;
        const QChar next = Peek();
        if (next == m_separator) {
            Take();
            continue;
        }
        if (AtEnd() && m_broken)
            return Fail(field, tr("the file is not UTF-8 text."));
        if (!next.isNull() && next != u'\r' && next != u'\n')
            return Fail(field, tr("text follows the closing quote."));
        if (Take() == u'\r' && Peek() == u'\n')
            Take();
        return Record;
    }
}
