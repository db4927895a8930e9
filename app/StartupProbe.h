#pragma once

class CFirstListPaint;

// For measuring and watching start-up: when the environment asks for it (KAIROVA_STARTUP_PROBE=1,
// =second or =open), the first paint of the main list with its rows writes "kairova: list painted
// <ns>" to standard error, <ns> being the monotonic clock in nanoseconds when that paint was done.
// With 1 the program then ends (so whoever measures need not wait, and the ending is not part of
// the figure); with second it also writes "kairova: painted <ns>" when any paint of its windows is
// done, and ends a second after the probe began; with open the window stays until the program is
// ended.
void InstallStartupProbeIfRequested(CFirstListPaint& firstPaint);
