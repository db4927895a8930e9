#pragma once

#include <QString>

#include <functional>

// Writes one line to the program's debug output (standard error). Never carries user data.
void DebugOutput(const QString& line);

// Sends the debug output to `sink` instead (an empty function restores standard error).
void SetDebugSink(std::function<void(const QString&)> sink);
