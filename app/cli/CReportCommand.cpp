/*
 * Checks the arguments, runs one analysis on the database and writes its table in one of three
 * forms. RunAnalysis() gives the result, AnalysisTableOf() turns it into headings, rows and
 * labels, and this one table feeds the CSV, the JSON and the aligned text. Every argument is
 * checked before the database is opened, so a mistyped option is reported even when the database
 * is missing.
 */
#include "app/cli/CReportCommand.h"

#include "analysis/Analysis.h"
#include "analysis/AnalysisKinds.h"
#include "analysis/AnalysisTable.h"
#include "app/cli/PeriodOption.h"
#include "data/CAdoConnection.h"
#include "data/model/CPeriod.h"
#include "platform/core/Clock.h"
#include "resources/StringTable.h"

#include <QCommandLineParser>
#include <QIODevice>

#include <algorithm>

namespace {

constexpr int kColumnGap = 2;

QString Padded(const QString& text, int width, bool right) {
    return right ? text.rightJustified(width) : text.leftJustified(width);
}

// Needs a width and a side for each cell, so both lists must be at least as long as `cells`.
QString Line(const QStringList& cells, const QList<int>& widths, const QList<bool>& right) {
    QStringList padded;
    for (int i = 0; i < cells.size(); ++i) padded << Padded(cells[i], widths[i], right[i]);
    // Trailing blanks of a left-aligned last column serve no one.
    QString line = padded.join(QString(kColumnGap, u' '));
    while (line.endsWith(u' ')) line.chop(1);
    return line + u'\n';
}

}  // namespace

CReportCommand::CReportCommand()
    : CCliCommand(QStringLiteral("report"), tr("Writes one of the analyses or trends."),
                  tr("The rows and figures of the window's Analysis list for the period, as the list "
                     "shows them, with the count and the total below.")),
      m_period(MakePeriodOption()),
      m_format(QStringLiteral("format"), tr("text (an aligned table, the default), csv or json."),
               tr("FORMAT"), QStringLiteral("text")),
      m_list(QStringLiteral("list"), tr("Names the analyses, in their order.")) {}

void CReportCommand::AddOptions(QCommandLineParser& parser) {
    parser.addPositionalArgument(QStringLiteral("kind"),
                                 tr("The analysis, by its name (report --list names them) or its number."),
                                 tr("KIND"));
    parser.addOptions({m_period, m_format, m_list});
}

QString CReportCommand::KindList() {
    QString list;
    // The loop's index is the number shown for the kind. The widths put it to the right in 2
    // places and the name to the left in 18, so that the texts start in one column.
    for (int kind = 0; kind < kAnalysisKindCount; ++kind)
        list += QStringLiteral("%1  %2  %3\n")
                    .arg(kind, 2)
                    .arg(AnalysisKindName(kind), -18)
                    .arg(AnalysisKindText(kind));
    return list;
}

int CReportCommand::Execute(const QCommandLineParser& parser, const QStringList& arguments) {
    // Comes before the other checks, so --list needs neither a kind nor a database.
    if (parser.isSet(m_list)) {
        Print(KindList());
        return ExitDone;
    }
    if (arguments.size() != 1)
        return BadUsage(tr("Name one analysis; report --list names them."));
    const int kind = AnalysisKindNamed(arguments.first());
    if (kind < 0)
        return BadUsage(tr("Not an analysis: %1; report --list names them.").arg(arguments.first()));
    // Without the option this is its default value, text, so an empty word can only have been
    // given by the user and is refused.
    const QString format = parser.value(m_format);
    if (format != QLatin1String("text") && format != QLatin1String("csv") && format != QLatin1String("json"))
        return BadUsage(tr("Not a format of report: %1 (text, csv or json).").arg(format));
    CPeriod period;
    if (!ReadPeriodOption(parser.value(m_period), period))
        return BadUsage(PeriodUsage(parser.value(m_period)));

    if (const int opened = OpenDatabase(Access::Read); opened != ExitDone)
        return opened;
    const AnalysisResult result = RunAnalysis(kind, period, Clock::Now());
    if (result.databaseError)
        return Fail(ExitDatabase, tr("The database %1 could not be read.").arg(AppDatabase.Path()));
    if (result.cannotProcess)
        return Fail(ExitBadUsage, LoadString(IDS_CANNOT_PROCESS));
    const AnalysisTable table = AnalysisTableOf(kind, result);
    if (format == QLatin1String("csv"))
        StandardOutput().write(AnalysisCsv(table));
    else if (format == QLatin1String("json"))
        StandardOutput().write(AnalysisJson(kind, table));
    else
        Print(TextTable(table));
    return ExitDone;
}

// Takes two passes: the first finds the widest text of each column, headings included, the second
// writes the lines with these widths.
QString CReportCommand::TextTable(const AnalysisTable& table) {
    QList<int> widths;
    for (const QString& heading : table.headings) widths << int(heading.size());
    for (const QStringList& row : table.rows) {
        // The widths have one place per heading, so a row must not have more cells than there are
        // headings.
        for (int i = 0; i < row.size(); ++i) widths[i] = std::max(widths[i], int(row[i].size()));
    }
    QString text = Line(table.headings, widths, table.rightAligned);
    for (const QStringList& row : table.rows) text += Line(row, widths, table.rightAligned);
    // The gaps lie between the columns, one fewer than the columns: widths 10, 5 and 4 make 2 * 2
    // + 19 = 23.
    int width = kColumnGap * (int(widths.size()) - 1);
    for (const int column : widths) width += column;
    // The count at the left and the total under the figures, as the list's labels stand.
    const int room = std::max(width - int(table.count.size()), int(table.total.size()) + kColumnGap);
    return text + table.count + table.total.rightJustified(room) + u'\n';
}
