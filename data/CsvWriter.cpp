/*
 * Builds one line of separated fields, quoting just those whose content could be misread or
 * trimmed when the line is read back.
 */
#include "data/CsvWriter.h"

namespace {

constexpr QChar kQuote = u'"';

bool NeedsQuotes(const QString& field, QChar separator) {
    for (const QChar c : field) {
        if (c == separator || c == kQuote || c == u'\r' || c == u'\n')
            return true;
    }
    // The empty test comes first because front() and back() need at least one character.
    return !field.isEmpty() && (field.front().isSpace() || field.back().isSpace());
}

}  // namespace

QString CsvRecord(const QStringList& fields, QChar separator) {
    QString record;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            record += separator;
        const QString& field = fields[i];
        if (NeedsQuotes(field, separator)) {
            // replace() changes the text in place, so it works on a copy: a"b becomes "a""b".
            QString doubled = field;
            record += kQuote + doubled.replace(kQuote, QStringLiteral("\"\"")) + kQuote;
        } else {
            record += field;
        }
    }
    return record + QStringLiteral("\r\n");
}
