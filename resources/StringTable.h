#pragma once

#include <QString>

// The program's string table: messages and captions under their numeric ids.
enum StringId {
    IDS_NEW = 65000,
    IDS_FILE = 65001,
    IDS_HELP = 65002,
    IDS_CUT = 65004,
    IDS_COPY = 65005,
    IDS_PASTE = 65006,
    IDS_ABOUT = 65007,
    IDS_UPDATE_FAILED = 65010,
    IDS_NAME_EMPTY = 65011,
    IDS_ATTENTION = 65012,
    IDS_CREATE_CATEGORY = 65013,
    IDS_WARNING = 65015,
    IDS_DATABASE_ERROR = 65016,
    IDS_APP_CAPTION = 65017,
    IDS_CATEGORY_FAILED = 65018,
    IDS_CREATE_ROLE = 65019,
    IDS_ROLE_FAILED = 65020,
    IDS_CREATE_PERSON = 65021,
    IDS_PERSON_FAILED = 65022,
    IDS_DURATION_RANGE = 65023,
    IDS_CREATE_SUBCATEGORY = 65025,
    IDS_SUBCATEGORY_FAILED = 65026,
    IDS_ITEM_NOT_FOUND = 65027,
    IDS_DELETE_QUESTION = 65028,
    IDS_CANNOT_PROCESS = 65029,
};

// The text of `id` in the user's language (English when no translation is loaded).
QString LoadString(StringId id);

// The program's name as its main window and its own messages show it, "Kairova".
QString AppTitle();
