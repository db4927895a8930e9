/*
 * Finds the program's texts by id and translates them at the moment they are asked for. The table
 * holds the English source texts, and LoadString() passes the one it finds to Qt under the context
 * "Kairova".
 */
#include "resources/StringTable.h"

#include <QCoreApplication>

namespace {

struct Entry {
    StringId id;
    const char* text;
};

// QT_TRANSLATE_NOOP only marks a text for the translation tools and leaves the literal as it is.
// Its context must match the one in LoadString(), or the lookup misses and the English text
// appears. An id added to the enum needs a row here too.
const Entry kStrings[] = {
    {IDS_NEW, QT_TRANSLATE_NOOP("Kairova", "New")},
    {IDS_FILE, QT_TRANSLATE_NOOP("Kairova", "File")},
    {IDS_HELP, QT_TRANSLATE_NOOP("Kairova", "Help")},
    {IDS_CUT, QT_TRANSLATE_NOOP("Kairova", "Cut")},
    {IDS_COPY, QT_TRANSLATE_NOOP("Kairova", "Copy")},
    {IDS_PASTE, QT_TRANSLATE_NOOP("Kairova", "Paste")},
    {IDS_ABOUT, QT_TRANSLATE_NOOP("Kairova", "About")},
    {IDS_UPDATE_FAILED, QT_TRANSLATE_NOOP("Kairova", "Error in updating data. Please check your data.")},
    {IDS_NAME_EMPTY, QT_TRANSLATE_NOOP("Kairova", "Name cannot be empty.")},
    {IDS_ATTENTION, QT_TRANSLATE_NOOP("Kairova", "Attention")},
    {IDS_CREATE_CATEGORY, QT_TRANSLATE_NOOP("Kairova", "This category does not exist. Create?")},
    {IDS_WARNING, QT_TRANSLATE_NOOP("Kairova", "Warning")},
    {IDS_DATABASE_ERROR, QT_TRANSLATE_NOOP("Kairova", "Error when accessing database.")},
    {IDS_APP_CAPTION, QT_TRANSLATE_NOOP("Kairova", "Qelbra")},
    {IDS_CATEGORY_FAILED, QT_TRANSLATE_NOOP("Kairova", "Fail to create category.")},
    {IDS_CREATE_ROLE, QT_TRANSLATE_NOOP("Kairova", "This role does not exist. Create?")},
    {IDS_ROLE_FAILED, QT_TRANSLATE_NOOP("Kairova", "Fail to create role.")},
    {IDS_CREATE_PERSON, QT_TRANSLATE_NOOP("Kairova", "This person does not exist. Create?")},
    {IDS_PERSON_FAILED, QT_TRANSLATE_NOOP("Kairova", "Fail to create person.")},
    {IDS_DURATION_RANGE,
     QT_TRANSLATE_NOOP("Kairova", "Duration should not be longer than 24 hours and shorter than 1 minute.")},
    {IDS_CREATE_SUBCATEGORY, QT_TRANSLATE_NOOP("Kairova", "This subcategory does not exist. Create?")},
    {IDS_SUBCATEGORY_FAILED, QT_TRANSLATE_NOOP("Kairova", "Fail to create subcategory.")},
    {IDS_ITEM_NOT_FOUND, QT_TRANSLATE_NOOP("Kairova", "Item not found.")},
    {IDS_DELETE_QUESTION, QT_TRANSLATE_NOOP("Kairova", "Delete this item! Are you sure?")},
    {IDS_CANNOT_PROCESS, QT_TRANSLATE_NOOP("Kairova", "Cannot process this action.")},
};

}  // namespace

QString LoadString(StringId id) {
    // The ids have gaps, 65003 for one, so a row is found by comparing and not by index; an id
    // without a row gives a null string.
    for (const Entry& entry : kStrings) {
        if (entry.id == id)
            return QCoreApplication::translate("Kairova", entry.text);
    }
    return QString();
}

QString AppTitle() {
    // The translation tools find this literal in the call itself.
    return QCoreApplication::translate("Kairova", "Kairova");
}
