#include "ui/edit/EditHelpers.h"

#include "data/CAdoRecordset.h"
#include "ui/edit/CAutoComboBox.h"

#include <QDateEdit>
#include <QLocale>

QString ShownName(const QString& storedName) {
    return storedName == QStringLiteral("~") ? QString() : storedName;
}

bool IsDecimalId(const QString& text) {
    if (text.isEmpty() || text.size() > 10)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

bool FillNames(CAdoRecordset& rs, CAutoComboBox& box, const QString& sql, int column) {
    if (!rs.Open(sql))
        return false;
    rs.MoveFirst();
    while (!rs.IsEOF()) {
        box.AddString(rs.GetFieldText(column));
        rs.MoveNext();
    }
    return true;
}

void SetShortDateDisplay(QDateEdit& picker) {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    picker.setDisplayFormat(format);
    picker.setCalendarPopup(true);
}
