/*
 * Reads one file into entries and only then turns to the database. Execute() settles the format,
 * from --format or else from the file's name, and ReadFile() parses the whole input into an
 * ImportedEntries. A file that cannot be opened or parsed ends the command there, before the
 * database is opened. Only a result without an error text goes on to StoreEntriesAndTell(), for a
 * dry run as for a real import.
 */
#include "app/cli/CImportCommand.h"

#include "app/cli/EntryStoring.h"
#include "data/EntryFormat.h"
#include "data/HamsterReader.h"
#include "data/TimewarriorReader.h"

#include <QCommandLineParser>
#include <QFile>

#include <cstdio>
#include <optional>

namespace {

// The words must match exactly, so CSV or Json is no format; Execute() turns the empty result into
// a usage error.
std::optional<CImportCommand::Format> FormatNamed(const QString& word) {
    using Format = CImportCommand::Format;
    for (const auto& [name, format] :
         {std::pair{"csv", Format::Csv}, std::pair{"json", Format::Json},
          std::pair{"timewarrior", Format::Timewarrior}, std::pair{"hamster", Format::Hamster}}) {
        if (word == QLatin1String(name))
            return format;
    }
    return std::nullopt;
}

// Without --format: JSON for a name ending in .json, Hamster's export for one ending in .tsv, else CSV.
CImportCommand::Format FormatOfName(const QString& file) {
    // The case of the ending does not matter: DATA.JSON is read as JSON. The name - has neither
    // ending, so standard input without --format is read as CSV.
    if (file.endsWith(QStringLiteral(".json"), Qt::CaseInsensitive))
        return CImportCommand::Format::Json;
    if (file.endsWith(QStringLiteral(".tsv"), Qt::CaseInsensitive))
        return CImportCommand::Format::Hamster;
    return CImportCommand::Format::Csv;
}

}  // namespace

CImportCommand::CImportCommand()
    : CCliCommand(QStringLiteral("import"), tr("Stores the entries of a file."),
                  tr("The file's entries are stored all or none, in one transaction; a name not in its "
                     "list is made, as the window's save makes it with Silent and Auto add new on. A "
                     "file with a bad line is refused with its line and field, and nothing is stored.")),
      m_format(QStringLiteral("format"),
               tr("csv or json (Kairova's own, as export writes them), timewarrior (the JSON of timew "
                  "export) or hamster (Hamster's TSV export); without it, json for a name ending in "
                  ".json, hamster for one ending in .tsv, else csv."),
               tr("FORMAT")),
      m_dryRun(QStringLiteral("dry-run"), tr("Tells what would be stored and made, and changes nothing.")) {}

void CImportCommand::AddOptions(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("file"), tr("The file to read; - reads the standard input."),
                                 tr("FILE"));
    parser.addOptions({m_format, m_dryRun});
}

ImportedEntries CImportCommand::ReadFile(const QString& file, Format format) {
    const bool standardInput = file == QLatin1String("-");
    QFile in(standardInput ? QString() : file);
    // A failure to open comes back in the same error field as a failure to parse, so the caller
    // has one check to make.
    if (!(standardInput ? in.open(stdin, QIODevice::ReadOnly) : in.open(QIODevice::ReadOnly))) {
        ImportedEntries read;
        read.error = tr("Cannot read the file: %1").arg(in.errorString());
        return read;
    }
    switch (format) {
        case Format::Csv:
            return ReadEntryCsv(in);
        case Format::Json:
            return ReadEntryJson(in.readAll());
        case Format::Timewarrior:
            return ReadTimewarrior(in.readAll());
        case Format::Hamster:
            // Leaves the switch for the return below it, which gives the function a value on every
            // path.
            break;
    }
    return ReadHamster(in);
}

int CImportCommand::Execute(const QCommandLineParser& parser, const QStringList& arguments) {
    if (arguments.size() != 1)
        return BadUsage(tr("Name one file to import."));
    const QString file = arguments.first();
    const std::optional<Format> format =
        parser.isSet(m_format) ? FormatNamed(parser.value(m_format)) : FormatOfName(file);
    // Reached only with an unknown --format word, as FormatOfName() falls back to CSV and so has
    // an answer for every name.
    if (!format)
        return BadUsage(tr("Not a format of import: %1 (csv, json, timewarrior or hamster).")
                            .arg(parser.value(m_format)));
    const ImportedEntries read = ReadFile(file, *format);
    // The two-argument arg() fills both places in one pass, so a %2 inside the file's name stays
    // as it is.
    if (!read.error.isEmpty())
        return Fail(ExitBadInput, tr("%1: %2").arg(file, read.error));
    const bool dryRun = parser.isSet(m_dryRun);
    if (const int opened = OpenDatabase(dryRun ? Access::Trial : Access::Write); opened != ExitDone)
        return opened;
    // Told only once the database is open, and ahead of the lines the storing prints.
    if (read.openIntervals > 0)
        Print(tr("Intervals left out, still running: %1.").arg(read.openIntervals) + u'\n');
    return StoreEntriesAndTell(read.entries, dryRun);
}
