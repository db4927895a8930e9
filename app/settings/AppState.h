#pragma once

#include "data/model/WorkingMode.h"

// The list the main view shows, Time Register at start.
extern WorkingMode CurrentMode;

// Set when the main list must be rebuilt at its next paint.
extern bool ListDirty;

// Every setting and counter back to its default, ListDirty set and the mode at Time Register.
void ResetStartupState();

class CAdoRecordset;

// Defaults first, then the counters from Autonumber, raised to the largest IDs of their tables
// when `raiseCounters` (which may write them back), then the options from the settings.
void LoadStartupState(CAdoRecordset& rs, bool raiseCounters);
