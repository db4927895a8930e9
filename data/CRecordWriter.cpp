/*
 * Turns records into CSV or JSON bytes on a device. The constructor writes the header row or the
 * opening bracket, and Finish must come last, as it closes the array and reports a failure.
 */
#include "data/CRecordWriter.h"

#include "data/CsvWriter.h"

#include <QIODevice>
#include <QJsonDocument>

FileFormat FileFormatOfName(const QString& fileName) {
    return fileName.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive) ? FileFormat::Json
                                                                           : FileFormat::Csv;
}

CRecordWriter::CRecordWriter(QIODevice& out, FileFormat format, const QStringList& columns)
    : m_out(out), m_format(format) {
    if (m_format == FileFormat::Csv)
        Write(CsvRecord(columns).toUtf8());
    else
        Write("[");
}

void CRecordWriter::WriteCells(const QStringList& cells) {
    Write(CsvRecord(cells).toUtf8());
}

void CRecordWriter::WriteObject(const QJsonObject& object) {
    // The comma goes before an object, not after it, so the last one needs no special case.
    Write((m_first ? "\n" : ",\n") + QJsonDocument(object).toJson(QJsonDocument::Compact));
    m_first = false;
}

bool CRecordWriter::Finish() {
    if (m_format == FileFormat::Json)
        Write("\n]\n");
    return !m_failed;
}

// The first short write stops all later ones.
void CRecordWriter::Write(const QByteArray& bytes) {
    if (!m_failed && m_out.write(bytes) != bytes.size())
        m_failed = true;
}
