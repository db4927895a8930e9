#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

#include <initializer_list>

class QIODevice;

// Reads comma-separated values as RFC 4180 writes them (or another separator, such as a tab),
// one record at a time, from UTF-8 text: fields in double quotes may hold separators, quotes
// (doubled) and line breaks; records end in CRLF or LF; a byte order mark at the start is skipped.
// A file that is not such text is refused with the line and field at fault: bytes that are no
// UTF-8, a NUL, a quote that is not closed or stands inside a field, a record over kMostRecordChars.
class CsvReader {
    Q_DECLARE_TR_FUNCTIONS(CsvReader)

public:
    // The longest record taken, in characters: far beyond any text the program stores whole.
    static constexpr qsizetype kMostRecordChars = 16 * 1024 * 1024;

    enum Result { Record, End, Error };

    explicit CsvReader(QIODevice& in, QChar separator = u',');

    // The next record's fields into `fields`; End after the last; Error with ErrorText() set.
    Result Next(QStringList& fields);

    // The line the last record (or the error) started on, from 1.
    int Line() const { return m_recordLine; }
    // Why the file was refused, naming the field (from 1) and the line it starts on.
    QString ErrorText() const { return m_error; }

private:
    // Fills the buffer from the device when it has been read; false at the end of the input, or
    // where the text breaks off (m_broken).
    bool Fill();
    bool AtEnd();
    // The next character, or a null QChar at the end; `Peek` does not take it.
    QChar Take();
    QChar Peek();
    // Appends the characters from the reading position up to the first of `stops` (or the end of
    // what is read so far) to `text`, counting them in `recordChars`; false when there were none.
    bool TakeRun(QString& text, qsizetype& recordChars, std::initializer_list<QChar> stops);
    Result Fail(int field, const QString& why);

    QIODevice& m_in;
    QChar m_separator;
    QStringDecoder m_decoder{QStringDecoder::Utf8};
    QString m_buffer;
    qsizetype m_pos = 0;
    bool m_started = false;
    bool m_broken = false;  // a NUL or a byte that is no UTF-8 ends the readable text
    int m_line = 1;
    int m_recordLine = 1;
    int m_fieldLine = 1;  // where the field being read starts: an error names it
    QString m_error;
};
