#pragma once

// The command line's exit codes.
enum ExitCode : int {
    ExitDone = 0,
    ExitBadInput = 1,  // a file or value that cannot be taken: the message names its line and field
    ExitBadUsage = 2,  // unknown command or option, a missing or wrong argument
    ExitDatabase = 3,  // the database is missing, damaged, locked, or read-only for a write
};
