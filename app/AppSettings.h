#pragma once

#include <QString>

#include <cstdint>

// The user's seven options, loaded at start and written only by the Options dialog.
struct AppSettingsValues {
    bool silent = true;
    bool autoAddNew = true;
    bool alterColor = true;
    bool colorStrips = true;
    uint8_t maxGraphItems = 20;
    uint8_t defaultImportance = 1;
    uint8_t defaultUrgency = 1;
};

extern AppSettingsValues AppSettings;

// The settings group that holds the options.
extern const QString kSettingsKey;

// Reads the options that exist in the store over the current values (no range check); a value
// present but unreadable is replaced by its fallback (1, or 7 for MaxGraphItems).
void LoadAppSettings();

// Writes all seven options; failures are ignored.
void SaveAppSettings();
