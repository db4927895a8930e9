/*
 * Writes either the entries or one named list, as CSV or JSON, to a file or standard output.
 * Execute settles the options first, so a usage error ends the command before the database or the
 * output is opened. The output is opened only once the database has proved usable, and is
 * committed only after the rows have been read and the writer has finished. ReadFormat and
 * ReadSearch hand their results back through reference parameters.
 */
#include "app/cli/CExportCommand.h"

#include "app/cli/COutputFile.h"
#include "app/cli/PeriodOption.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CRecordWriter.h"
#include "data/EntryExport.h"
#include "data/EntryFormat.h"
#include "data/NamedListExport.h"
#include "data/SearchCondition.h"
#include "data/model/CPeriod.h"
#include "platform/core/Clock.h"

#include <QCommandLineParser>

#include <optional>

namespace {

// The match is exact, letter case included: "Roles" gives nullopt, which Execute turns into a
// usage error.
std::optional<NamedList> ListNamed(const QString& word) {
    if (word == QLatin1String("roles"))
        return NamedList::Roles;
    if (word == QLatin1String("people"))
        return NamedList::People;
    if (word == QLatin1String("categories"))
        return NamedList::Categories;
    return std::nullopt;
}

}  // namespace

CExportCommand::CExportCommand()
    : CCliCommand(QStringLiteral("export"), tr("Writes entries or a named list as CSV or JSON."),
                  tr("The entries in the order of the list (by day, importance and ID), with the columns "
                     "id, date, minutes, duration, description, person, roles, importance, urgency, "
                     "category, subcategory, status and note; a named list with its id, name, priority "
                     "and note, and the parent category of each subcategory.")),
      m_period(MakePeriodOption()),
      m_search(QStringLiteral("search"), tr("Only the entries that hold TEXT, in any letter case."),
               tr("TEXT")),
      m_in(QStringLiteral("in"),
           tr("Where --search looks: description (the default), note, or description,note (in both)."),
           tr("FIELDS"), QStringLiteral("description")),
      m_list(QStringLiteral("list"), tr("A named list instead of entries: roles, people or categories."),
             tr("LIST")),
      m_format(QStringLiteral("format"),
               tr("csv or json; without it, json for an --output name ending in .json, else csv."),
               tr("FORMAT")),
      m_output(QStringLiteral("output"), tr("The file to write; without it, the standard output."),
               tr("FILE")) {}

void CExportCommand::AddOptions(QCommandLineParser& parser) {
    parser.addOptions({m_period, m_search, m_in, m_list, m_format, m_output});
}

int CExportCommand::Execute(const QCommandLineParser& parser, const QStringList& arguments) {
    if (!arguments.isEmpty())
        return BadUsage(tr("Unexpected argument: %1").arg(arguments.first()));
    FileFormat format;
    if (!ReadFormat(parser, format))
        return BadUsage(tr("Not a format of export: %1 (csv or json).").arg(parser.value(m_format)));
    std::optional<NamedList> list;
    if (parser.isSet(m_list)) {
        list = ListNamed(parser.value(m_list));
        if (!list)
            return BadUsage(
                tr("Not a named list: %1 (roles, people or categories).").arg(parser.value(m_list)));
        // Only the export of entries uses these two, so beside --list they are refused rather than
        // silently ignored. A lone --in is caught later, by ReadSearch, because it needs --search.
        if (parser.isSet(m_period) || parser.isSet(m_search))
            return BadUsage(tr("--list takes no --period and no --search."));
    }
    CPeriod period;
    if (!ReadPeriodOption(parser.value(m_period), period))
        return BadUsage(PeriodUsage(parser.value(m_period)));
    QString search;
    QStringList params;
    // ReadSearch has already written its message, so its code is just passed on.
    if (const int searched = ReadSearch(parser, search, params); searched != ExitDone)
        return searched;

    // Read access leaves a file of an older format as it stands and also accepts a read-only
    // database.
    if (const int opened = OpenDatabase(Access::Read); opened != ExitDone)
        return opened;
    COutputFile out(parser.value(m_output));
    if (!out.Open())
        return Fail(ExitBadInput, out.ErrorText());
    CAdoRecordset rs(AppDatabase);
    // The columns are fixed here by the same test of `list` that picks the export below; the two
    // choices must stay in step, or rows would not fit their columns.
    CRecordWriter writer(out.Device(), format, list ? NamedListColumns(*list) : EntryFormatColumns());
    const bool read =
        list ? ExportNamedList(rs, *list, writer)
             : ExportEntries(rs, NarrowedCondition(period.Condition(Clock::Now()), search), params, writer);
    if (!read)
        return Fail(ExitDatabase, tr("The database %1 could not be read.").arg(AppDatabase.Path()));
    // The order matters: Finish completes the text before Commit, and when Finish fails Commit is
    // not called.
    if (!writer.Finish() || !out.Commit())
        return Fail(ExitBadInput, out.ErrorText());
    return ExitDone;
}

// Without --format the output's name decides. The return value alone tells whether a given word
// was valid: for "xml" `format` is still set to Csv, but the result is false.
bool CExportCommand::ReadFormat(const QCommandLineParser& parser, FileFormat& format) const {
    if (!parser.isSet(m_format)) {
        format = FileFormatOfName(parser.value(m_output));
        return true;
    }
    format = parser.value(m_format) == QLatin1String("json") ? FileFormat::Json : FileFormat::Csv;
    return parser.value(m_format) == QLatin1String("json") || parser.value(m_format) == QLatin1String("csv");
}

int CExportCommand::ReadSearch(const QCommandLineParser& parser, QString& condition,
                               QStringList& params) const {
    const QStringList fields = parser.value(m_in).split(u',');
    const bool inDescription = fields.contains(QStringLiteral("description"));
    const bool inNote = fields.contains(QStringLiteral("note"));
    // The counts differ when a field is unknown, repeated or empty. "description,note" gives 2
    // against 1 + 1 and passes; "note,note" gives 2 against 1 and "note,title" likewise, so both
    // are refused.
    if (fields.size() != int(inDescription) + int(inNote))
        return BadUsage(tr("Not a field to search: %1 (description, note, or description,note).")
                            .arg(parser.value(m_in)));
    // value() returns the default "description" when --in is absent, so isSet is what tells that
    // the user typed it.
    if (parser.isSet(m_in) && !parser.isSet(m_search))
        return BadUsage(tr("--in needs --search."));
    // Without --search, `condition` and `params` stay as the caller passed them, which is empty in
    // Execute.
    if (parser.isSet(m_search))
        SearchCondition(parser.value(m_search), inDescription, inNote, condition, params);
    return ExitDone;
}
