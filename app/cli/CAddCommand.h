#pragma once

#include "app/cli/CCliCommand.h"

#include <QCommandLineOption>

// `kairova add "1:30 Write report @Developer +Anna #Work/Docs !4 ^2 yesterday"`: one entry typed on
// one line, in the one-line entry's words, stored as the window's save stores it.
class CAddCommand : public CCliCommand {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CAddCommand();

protected:
    void AddOptions(QCommandLineParser& parser) override;
    int Execute(const QCommandLineParser& parser, const QStringList& arguments) override;

private:
    const QCommandLineOption m_dryRun;
};
