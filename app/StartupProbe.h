#pragma once

class CFirstListPaint;

// For measuring start-up: when the environment asks for it (KAIROVA_STARTUP_PROBE=1), the first
// paint of the main list with its rows writes "kairova: list painted <ns>" to standard error,
// <ns> being the monotonic clock in nanoseconds when that paint was done, and then ends the
// program (so whoever measures need not wait, and the ending is not part of the figure).
void InstallStartupProbeIfRequested(CFirstListPaint& firstPaint);
