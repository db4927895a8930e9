#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

class QIODevice;

// The two formats the program writes records in.
enum class FileFormat { Csv, Json };

// JSON for a file name ending in ".json" (in any letter case), else CSV.
FileFormat FileFormatOfName(const QString& fileName);

// Writes records to a device a record at a time, so that memory stays flat however many there
// are: as CSV, a header row of the column names and then one record a row (RFC 4180, UTF-8); as
// JSON, one array of objects, an object a line.
class CRecordWriter {
public:
    CRecordWriter(QIODevice& out, FileFormat format, const QStringList& columns);

    FileFormat Format() const { return m_format; }

    // One record: its cells in the columns' order for CSV, its object for JSON.
    void WriteCells(const QStringList& cells);
    void WriteObject(const QJsonObject& object);

    // Ends the file (the JSON array); false when any write failed.
    bool Finish();

private:
    void Write(const QByteArray& bytes);

    QIODevice& m_out;
    FileFormat m_format;
    bool m_first = true;
    bool m_failed = false;
};
