/*
 * Carries the user's options between the program-wide AppSettings and one group of the settings
 * store. Loading replaces only the options whose names exist there, so what AppSettings already
 * holds stands for the rest. Saving writes each option under the name that loading looks for, the
 * booleans as 0 or 1.
 */
#include "app/settings/AppSettings.h"

#include "app/settings/CRegistryKey.h"

AppSettingsValues AppSettings;

const QString kSettingsKey = QStringLiteral("Software/Velmorand/Kairova");

namespace {

// The existence test comes first because ReadDword stores its fallback for a missing value, so a
// plain load would otherwise write to the store. Text that is not a number ends up as true.
void LoadBool(CRegistryKey& key, const char* name, bool& value) {
    if (key.ValueExists(name))
        value = key.ReadDword(name, 1) != 0;
}

// Keeps only the low eight bits of the stored number: 260 becomes 4.
void LoadByte(CRegistryKey& key, const char* name, uint32_t fallback, uint8_t& value) {
    if (key.ValueExists(name))
        value = static_cast<uint8_t>(key.ReadDword(name, fallback) & 0xFF);
}

}  // namespace

void LoadAppSettings() {
    CRegistryKey key(kSettingsKey, true);
    LoadBool(key, "Silent", AppSettings.silent);
    LoadBool(key, "AutoAddNew", AppSettings.autoAddNew);
    LoadBool(key, "AlterColor", AppSettings.alterColor);
    LoadBool(key, "ColorStrips", AppSettings.colorStrips);
    LoadByte(key, "MaxGraphItems", 7, AppSettings.maxGraphItems);
    LoadByte(key, "DefaultImportance", 1, AppSettings.defaultImportance);
    LoadByte(key, "DefaultUrgency", 1, AppSettings.defaultUrgency);
    // A fresh object supplies the built-in 10 and 8 as fallbacks, whatever AppSettings holds by
    // now.
    const AppSettingsValues defaults;
    LoadByte(key, "AwayMinutes", defaults.awayMinutes, AppSettings.awayMinutes);
    LoadByte(key, "ForgottenHours", defaults.forgottenHours, AppSettings.forgottenHours);
    LoadBool(key, "WeekStrip", AppSettings.weekStrip);
}

void SaveAppSettings() {
    CRegistryKey key(kSettingsKey, true);
    key.WriteDword("Silent", AppSettings.silent ? 1 : 0);
    key.WriteDword("AutoAddNew", AppSettings.autoAddNew ? 1 : 0);
    key.WriteDword("AlterColor", AppSettings.alterColor ? 1 : 0);
    key.WriteDword("ColorStrips", AppSettings.colorStrips ? 1 : 0);
    key.WriteDword("MaxGraphItems", AppSettings.maxGraphItems);
    key.WriteDword("DefaultImportance", AppSettings.defaultImportance);
    key.WriteDword("DefaultUrgency", AppSettings.defaultUrgency);
    key.WriteDword("AwayMinutes", AppSettings.awayMinutes);
    key.WriteDword("ForgottenHours", AppSettings.forgottenHours);
    key.WriteDword("WeekStrip", AppSettings.weekStrip ? 1 : 0);
}
