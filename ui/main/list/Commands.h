#pragma once

#include "data/model/CPeriod.h"
#include "data/model/WorkingMode.h"

// Command ids of the main window: the command bar, the mode bar's menus and the list's menu.
// The period commands ID_PERIOD_WEEK .. ID_PERIOD_ALL are in CPeriod.h.
enum Command {
    ID_FILE_NEW = 57600,
    ID_APP_ABOUT = 57664,
    ID_EDIT_UNDO = 57643,
    ID_EDIT_REDO = 57644,
    ID_TOOLS_OPTIONS = 32792,
    ID_TOOLS_HELP = 32794,
    ID_REPORT_SEARCH = 32803,
    ID_REPORT_SHOW_CHART = 32807,
    ID_REPORT_ANALYZE = 32809,
    ID_MODE_TIME_REGISTER = 32776,
    ID_MODE_CATEGORIES = 32777,
    ID_MODE_ROLES = 32778,
    ID_MODE_PEOPLE = 32779,
    ID_MODE_SEARCH_RESULTS = 32780,
    ID_MODE_ANALYSIS = 32781,
    ID_RECORD_DELETE = 32812,
    ID_SHEET_SPLIT = 32799,
    ID_TIMER = 32815,             // starts the timer, or stops the one running
    ID_RECORD_CONTINUE = 32816,   // starts the timer for what a time entry was for
    ID_RECORD_DUPLICATE = 32817,  // a new entry like a time entry, dated today
    ID_REPORT_EXPORT = 32818,     // writes what the list shows to a file
};

// The working-mode menu's command of a mode, and the mode of one of its commands.
constexpr int ModeCommand(WorkingMode mode) {
    return ID_MODE_TIME_REGISTER + int(mode);
}
constexpr WorkingMode ModeOfCommand(int command) {
    return WorkingMode(command - ID_MODE_TIME_REGISTER);
}
