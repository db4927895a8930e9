#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>

class CAdoRecordset;

// One row of Role, People, Category or Subcategory. `parent`, the category a subcategory belongs
// to, is stored for subcategories only.
struct NamedItem {
    qint64 id = 1;
    QString name;
    int priority = 1;
    QString note;
    qint64 parent = 1;
};

// Results of FindByName.
enum FindResult { FindFound = 0, FindQueryFailed = 1, FindNotFound = 2 };
// Results of CreateIfMissing: anything but CreateDone is a failure to create.
enum CreateResult { CreateDone = 0, CreateExists = 1, CreateQueryFailed = 2, CreateInsertFailed = 3 };

// Table texts are the program's own ("Role", "People", "Category", "Subcategory"); any other text
// makes the helpers fail without running a statement.

// True when `table` holds a row with ID `id`. A query that does not open sets `failed` to 1.
bool FindById(CAdoRecordset& rs, const QString& id, const QString& table, int& failed);

// Looks a row up by exact Name (and Parent when `parent` is not empty); on FindFound `id`
// receives the first matching row's ID.
int FindByName(CAdoRecordset& rs, const QString& table, const QString& name, QString& id,
               const QString& parent = QString());

// Creates a row (ID, Name, Priority[, Parent]) under a new identifier unless one of that name
// (and parent) exists. The row and its counter are written in one transaction; on CreateDone
// `id` receives the new identifier. A failed insert still uses up the identifier.
int CreateIfMissing(CAdoRecordset& rs, const QString& name, const QString& table, QString& id,
                    uint8_t priority, const QString& parent = QString());

// Reads the row `id` of `table` into `item` (FindFound, FindQueryFailed or FindNotFound).
int ReadNamedItem(CAdoRecordset& rs, const QString& table, qint64 id, NamedItem& item);

// Writes `item` over the row of its ID (a delete, then an insert of every column) in one
// transaction, so that a failed insert keeps the row. False when that failed or the row is gone.
bool RewriteNamedItem(CAdoRecordset& rs, const QString& table, const NamedItem& item);

// The names of `table`, the reserved row left out, in the order stored; false when the query did
// not open.
bool ListNames(CAdoRecordset& rs, const QString& table, QStringList& names);

// Hands the rows of Role, People or Category to `take` in list order, the reserved row left out;
// false when the query did not open.
bool ListNamedItems(CAdoRecordset& rs, const QString& table,
                    const std::function<void(const NamedItem&)>& take);

// The order of a list of items: as the lists show them (by priority, then name), or as stored.
enum class ItemOrder { ByPriority, AsStored };

// Hands the subcategories of the category `parent` to `take`, the reserved one left out; false
// when the query did not open.
bool ListSubcategories(CAdoRecordset& rs, qint64 parent, ItemOrder order,
                       const std::function<void(const NamedItem&)>& take);
