#pragma once

#include <QString>

#include <cstdint>

// The user's options, loaded at start and written only by the Options dialog: the handheld's seven,
// the timer's two questions and the week at a glance.
struct AppSettingsValues {
    bool silent = true;
    bool autoAddNew = true;
    bool alterColor = true;
    bool colorStrips = true;
    uint8_t maxGraphItems = 20;
    uint8_t defaultImportance = 1;
    uint8_t defaultUrgency = 1;
    // Minutes away from the desktop after which a running timer asks on the return; 0 never.
    uint8_t awayMinutes = 10;
    // Hours after which a running timer asks once whether it was forgotten; 0 never.
    uint8_t forgottenHours = 8;
    // The strip of the current week's days above the Time Register of "Current week".
    bool weekStrip = true;
};

extern AppSettingsValues AppSettings;

// The settings group that holds the options.
extern const QString kSettingsKey;

// Reads the options that exist in the store over the current values (no range check); a value
// present but unreadable is replaced by its fallback (1, 7 for MaxGraphItems, the default for the
// timer's two).
void LoadAppSettings();

// Writes all the options; failures are ignored.
void SaveAppSettings();
