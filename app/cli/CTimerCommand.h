#pragma once

#include "app/cli/CCliCommand.h"

#include <QCommandLineOption>

// `kairova timer start [LINE...] | stop [--yes] | status`: the window's timer from the command line.
// The timer lives in the database, so a timer started here shows in the window and the other way
// round. Stop asks nothing: without --yes it tells what it would store and leaves the timer running.
class CTimerCommand : public CCliCommand {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CTimerCommand();

protected:
    void AddOptions(QCommandLineParser& parser) override;
    int Execute(const QCommandLineParser& parser, const QStringList& arguments) override;

private:
    int Start(const QString& line);
    int Stop(bool store);
    int Status();

    const QCommandLineOption m_yes;
};
