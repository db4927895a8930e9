#include "data/CsvWriter.h"
#include "data/EntryFormat.h"
#include "data/HamsterReader.h"
#include "data/TimewarriorReader.h"

#include <QBuffer>
#include <QJsonArray>
#include <QJsonDocument>

#include <cstdlib>

namespace {

ImportedEntries FromDevice(const QByteArray& bytes, ImportedEntries (*read)(QIODevice&)) {
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    return read(in);
}

// An entry read from a file, with what the file left out set as a save would set it.
NamedEntry Completed(NamedEntry entry) {
    entry.importance = entry.importance.value_or(1);
    entry.urgency = entry.urgency.value_or(1);
    entry.status = entry.status.value_or(0);
    return entry;
}

bool Same(const std::vector<NamedEntry>& a, const std::vector<NamedEntry>& b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (EntryCells(0, Completed(a[i])) != EntryCells(0, Completed(b[i])))
            return false;
    }
    return true;
}

}  // namespace

// Any bytes read by every importer without a crash; what Kairova's own formats read is written
// back and read again into the same entries.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ReadTimewarrior(bytes);
    FromDevice(bytes, ReadHamster);
    const ImportedEntries csv = FromDevice(bytes, ReadEntryCsv);
    const ImportedEntries json = ReadEntryJson(bytes);
    for (const ImportedEntries* read : {&csv, &json}) {
        if (!read->error.isEmpty())
            continue;
        QString text = CsvRecord(EntryFormatColumns());
        QJsonArray array;
        for (const NamedEntry& entry : read->entries) {
            text += CsvRecord(EntryCells(0, Completed(entry)));
            array.append(EntryObject(0, Completed(entry)));
        }
        if (!Same(FromDevice(text.toUtf8(), ReadEntryCsv).entries, read->entries) ||
            !Same(ReadEntryJson(QJsonDocument(array).toJson()).entries, read->entries))
            std::abort();
    }
    return 0;
}
