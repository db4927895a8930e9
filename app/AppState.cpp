#include "app/AppState.h"

#include "app/AppSettings.h"
#include "data/Identifiers.h"
#include "data/NamedItems.h"

uint8_t CurrentMode = 0;
bool ListDirty = true;

void ResetStartupState() {
    AppSettings = AppSettingsValues();
    ListDirty = true;
    CurrentMode = 0;
    ResetLastIds();
    EntryRoleIds.clear();
}
