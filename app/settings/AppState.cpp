#include "app/settings/AppState.h"

#include "app/settings/AppSettings.h"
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

void LoadStartupState(CAdoRecordset& rs, bool raiseCounters) {
    ResetStartupState();
    LoadLastIds(rs);
    // A counter left behind its table (the file changed by another program, or restored in part)
    // would make every new row collide with one already there.
    if (raiseCounters)
        CatchUpLastIds(rs);
    LoadAppSettings();
}
