#pragma once

#include "app/cli/CCliCommand.h"

#include <QCommandLineOption>

struct AnalysisTable;

// `kairova report KIND`: one of the analyses or trends with the rows and figures of the window's
// Analysis list, as an aligned table, CSV or JSON; `--list` names the kinds.
class CReportCommand : public CCliCommand {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CReportCommand();

    // The table as the terminal shows it: the columns padded to their widest text (the figures to
    // the right), the labels below.
    static QString TextTable(const AnalysisTable& table);

protected:
    void AddOptions(QCommandLineParser& parser) override;
    int Execute(const QCommandLineParser& parser, const QStringList& arguments) override;

private:
    static QString KindList();

    const QCommandLineOption m_period;
    const QCommandLineOption m_format;
    const QCommandLineOption m_list;
};
