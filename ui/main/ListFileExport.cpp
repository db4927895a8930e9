/*
 * Turns database records or a finished analysis table into a file. WriteFile owns the file and
 * alone decides whether it is kept; the exporters reach it as callbacks that fill an open device
 * and report a result. Record exports pass through WriteRecords, which adds the recordset and the
 * writer, while an analysis table is already in memory and goes to WriteFile directly.
 */
#include "ui/main/ListFileExport.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CRecordWriter.h"
#include "data/EntryExport.h"
#include "data/EntryFormat.h"

#include <QSaveFile>

#include <functional>

namespace {

// What fills a file of `format`: Written, or why it was not.
using FileWork = std::function<ListFileResult(QIODevice& out, FileFormat format)>;

ListFileResult WriteFile(const QString& path, const FileWork& work) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ListFileResult::WriteFailed;
    const ListFileResult result = work(file, FileFormatOfName(path));
    // The work's own result is passed on, so a failed read stays distinct from a failed write.
    if (result != ListFileResult::Written) {
        file.cancelWriting();
        return result;
    }
    // An earlier write error that the work did not notice still makes commit() fail.
    return file.commit() ? ListFileResult::Written : ListFileResult::WriteFailed;
}

// Records through a CRecordWriter of `columns`, which `read` hands them to; false when they
// could not be read.
ListFileResult WriteRecords(const QString& path, const QStringList& columns,
                            const std::function<bool(CAdoRecordset&, CRecordWriter&)>& read) {
    return WriteFile(path, [&](QIODevice& out, FileFormat format) {
        CAdoRecordset rs(AppDatabase);
        CRecordWriter writer(out, format, columns);
        // A failed read skips Finish(), and WriteFile then drops whatever rows were already
        // written.
        if (!read(rs, writer))
            return ListFileResult::ReadFailed;
        return writer.Finish() ? ListFileResult::Written : ListFileResult::WriteFailed;
    });
}

}  // namespace

ListFileResult WriteEntriesFile(const QString& path, const QString& condition, const QStringList& params) {
    return WriteRecords(path, EntryFormatColumns(), [&](CAdoRecordset& rs, CRecordWriter& writer) {
        return ExportEntries(rs, condition, params, writer);
    });
}

ListFileResult WriteNamedListFile(const QString& path, NamedList list) {
    return WriteRecords(path, NamedListColumns(list), [list](CAdoRecordset& rs, CRecordWriter& writer) {
        return ExportNamedList(rs, list, writer);
    });
}

ListFileResult WriteAnalysisFile(const QString& path, int kind, const AnalysisTable& table) {
    return WriteFile(path, [&](QIODevice& out, FileFormat format) {
        const QByteArray bytes = format == FileFormat::Json ? AnalysisJson(kind, table) : AnalysisCsv(table);
        // A short write and an error's -1 both differ from the size.
        return out.write(bytes) == bytes.size() ? ListFileResult::Written : ListFileResult::WriteFailed;
    });
}
