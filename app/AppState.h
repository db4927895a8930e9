#pragma once

#include "app/WorkingMode.h"

// The list the main view shows, Time Register at start.
extern WorkingMode CurrentMode;

// Set when the main list must be rebuilt at its next paint.
extern bool ListDirty;

// Every setting and counter back to its default, ListDirty set and the mode at Time Register.
void ResetStartupState();
