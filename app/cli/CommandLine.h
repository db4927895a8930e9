#pragma once

#include <QStringList>

// Whether the program was started as a command (`kairova export ...`) rather than as the window:
// any argument but Qt's own window options (-style, -platform and the like) makes it a command.
bool IsCommandLine(int argc, char** argv);

// Runs the command the arguments name, under a QCoreApplication (no display needed); the exit code.
int RunCommandLine(const QStringList& arguments);
