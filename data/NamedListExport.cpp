/*
 * Writes one named list, item by item, as CSV rows or JSON objects. ExportNamedList walks the list
 * and, for categories, runs a nested query per item, so that subcategories follow their category
 * directly.
 */
#include "data/NamedListExport.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CRecordWriter.h"
#include "data/NamedItems.h"

#include <QJsonObject>

namespace {

QString TableOf(NamedList list) {
    switch (list) {
        case NamedList::Roles:
            return QStringLiteral("Role");
        case NamedList::People:
            return QStringLiteral("People");
        case NamedList::Categories:
            break;
    }
    return QStringLiteral("Category");
}

// Writes one item; `parent` is written only in the categories' list.
void WriteItem(CRecordWriter& writer, const NamedItem& item, bool withParent, const QString& parent) {
    // CSV cells carry no names, so their order here has to match NamedListColumns; change both
    // together. JSON values are found by key, so there `parent` can be added last.
    if (writer.Format() == FileFormat::Csv) {
        QStringList cells{QString::number(item.id), item.name};
        if (withParent)
            cells << parent;
        writer.WriteCells(cells << QString::number(item.priority) << item.note);
        return;
    }
    QJsonObject object{{QStringLiteral("id"), item.id},
                       {QStringLiteral("name"), item.name},
                       {QStringLiteral("priority"), item.priority},
                       {QStringLiteral("note"), item.note}};
    if (withParent)
        object.insert(QStringLiteral("parent"), parent);
    writer.WriteObject(object);
}

}  // namespace

QStringList NamedListColumns(NamedList list) {
    QStringList columns{QStringLiteral("id"), QStringLiteral("name")};
    if (list == NamedList::Categories)
        columns << QStringLiteral("parent");
    return columns << QStringLiteral("priority") << QStringLiteral("note");
}

bool ExportNamedList(CAdoRecordset& rs, NamedList list, CRecordWriter& writer) {
    const bool categories = list == NamedList::Categories;
    // The nested query needs a recordset of its own: `rs` is still in the middle of the category
    // list when the callback runs.
    CAdoRecordset subcategories(AppDatabase);
    bool ok = true;
    const bool listed = ListNamedItems(rs, TableOf(list), [&](const NamedItem& item) {
        WriteItem(writer, item, categories, QString());
        if (categories) {
            // The call stands left of `ok`, so after one failed category the others are still
            // written, while the failure is kept for the result. A category "Work" is written with
            // an empty parent, its subcategories with "Work".
            ok = ListSubcategories(subcategories, item.id, ItemOrder::ByPriority,
                                   [&](const NamedItem& subcategory) {
                                       WriteItem(writer, subcategory, true, item.name);
                                   }) &&
                 ok;
        }
    });
    return listed && ok;
}
