#pragma once

#include "app/cli/CCliCommand.h"
#include "data/CRecordWriter.h"

#include <QCommandLineOption>

// `kairova export`: the entries of a period, or found by a search, or a named list, as CSV or JSON.
class CExportCommand : public CCliCommand {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CExportCommand();

protected:
    void AddOptions(QCommandLineParser& parser) override;
    int Execute(const QCommandLineParser& parser, const QStringList& arguments) override;

private:
    // The --format, or the one --output's name stands for; false for a format export does not write.
    bool ReadFormat(const QCommandLineParser& parser, FileFormat& format) const;
    // The condition of --search and --in; ExitBadUsage after saying what is wrong.
    int ReadSearch(const QCommandLineParser& parser, QString& condition, QStringList& params) const;

    const QCommandLineOption m_period;
    const QCommandLineOption m_search;
    const QCommandLineOption m_in;
    const QCommandLineOption m_list;
    const QCommandLineOption m_format;
    const QCommandLineOption m_output;
};
