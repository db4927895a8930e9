#pragma once

#include "app/cli/CCliCommand.h"
#include "data/IntervalEntries.h"

#include <QCommandLineOption>

// `kairova import FILE`: the entries of a file in Kairova's own CSV or JSON, Timewarrior's JSON
// export or Hamster's TSV export, stored all or none in one transaction.
class CImportCommand : public CCliCommand {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CImportCommand();

    // The formats a file can be read in, by their --format words.
    enum class Format { Csv, Json, Timewarrior, Hamster };
    // The entries of `file` ("-": standard input) in `format`, or why it was refused (naming the
    // line or entry and the field).
    static ImportedEntries ReadFile(const QString& file, Format format);

protected:
    void AddOptions(QCommandLineParser& parser) override;
    int Execute(const QCommandLineParser& parser, const QStringList& arguments) override;

private:
    const QCommandLineOption m_format;
    const QCommandLineOption m_dryRun;
};
