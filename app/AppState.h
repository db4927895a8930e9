#pragma once

#include <cstdint>

// The list the main view shows: 0 Time Register, 1 Categories, 2 Roles, 3 People,
// 4 Search results, 5 Analysis.
extern uint8_t CurrentMode;

// Set when the main list must be rebuilt at its next paint.
extern bool ListDirty;

// Every setting and counter back to its default, ListDirty set and the mode at Time Register.
void ResetStartupState();
