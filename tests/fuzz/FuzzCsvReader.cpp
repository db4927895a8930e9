#include "data/CsvReader.h"
#include "data/CsvWriter.h"

#include <QBuffer>

#include <cstdlib>

namespace {

// The records of `bytes` up to the end or the first error.
QList<QStringList> Records(const QByteArray& bytes, QChar separator) {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    CsvReader reader(in, separator);
    QList<QStringList> records;
    QStringList fields;
    while (reader.Next(fields) == CsvReader::Record) records << fields;
    return records;
}

}  // namespace

// Any bytes read without a crash, and every record read is written back into the same fields.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QChar separator = data[0] % 2 ? u'\t' : u',';
    const QList<QStringList> records =
        Records(QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)), separator);
    QString written;
    for (const QStringList& record : records) written += CsvRecord(record, separator);
    if (Records(written.toUtf8(), separator) != records)
        std::abort();
    return 0;
}
