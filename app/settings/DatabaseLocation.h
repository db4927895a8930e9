#pragma once

#include <QString>

// Where the program's database is: Kairova.cdb in `programFolder` when it exists there, else
// <top>/Kairova/Kairova.cdb, where <top> is the settings' "TopDir" folder or the user's data
// folder. The window and the command line both look here; the path comes back whether a file
// exists at it or not.
QString LocateDatabasePath(const QString& programFolder);
