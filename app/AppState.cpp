/*
 * Holds the current mode and the list's rebuild flag, and resets them together with the options,
 * last ids and EntryRoleIds.
 */
#include "app/AppState.h"

#include "app/AppSettings.h"
#include "data/Identifiers.h"
#include "data/RoleLinks.h"

WorkingMode CurrentMode = WorkingMode::TimeRegister;
bool ListDirty = true;

void ResetStartupState() {
    AppSettings = AppSettingsValues();
    ListDirty = true;
    CurrentMode = WorkingMode::TimeRegister;
    ResetLastIds();
    EntryRoleIds.clear();
}
