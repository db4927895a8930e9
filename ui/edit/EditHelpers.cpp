#include "ui/edit/EditHelpers.h"

#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/CTransaction.h"
#include "ui/edit/CAutoComboBox.h"

#include <QAbstractSpinBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>

#include <limits>

QString ShownName(const QString& storedName) {
    return storedName == QStringLiteral("~") ? QString() : storedName;
}

bool IsDecimalId(const QString& text) {
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    bool inRange = false;
    text.toLongLong(&inRange);
    return inRange;
}

bool FillNames(CAdoRecordset& rs, CAutoComboBox& box, const char* table) {
    const quint64 version = AppDatabase.TableVersion(table);
    if (box.ListedVersion() == version) {
        box.ShowFirstItem();
        return true;
    }
    if (!rs.Open(QStringLiteral("SELECT Name FROM %1 WHERE ID <> 1").arg(QLatin1String(table))))
        return false;
    QStringList names;
    for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) names << rs.GetFieldText(0);
    box.SetStrings(names);
    box.SetListedVersion(version);
    return true;
}

void ClearTextFields(QWidget& page) {
    // setText and setPlainText, unlike clear(), also drop the undo history.
    for (QLineEdit* edit : page.findChildren<QLineEdit*>()) {
        if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            edit->setText(QString());
    }
    for (QPlainTextEdit* edit : page.findChildren<QPlainTextEdit*>()) edit->setPlainText(QString());
}

void SetShortDateDisplay(QDateEdit& picker) {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    picker.setDisplayFormat(format);
    picker.setCalendarPopup(true);
}

void TakeAnyLength(QLineEdit& edit) {
    edit.setMaxLength(std::numeric_limits<int>::max());
}

void ShowText(QLineEdit& edit, const QString& text) {
    if (edit.text() != text)
        edit.setText(text);
}

void ShowText(QPlainTextEdit& edit, const QString& text) {
    if (edit.toPlainText() != text)
        edit.setPlainText(text);
}

bool RewriteRow(CAdoRecordset& rs, const QString& table, const QString& id, const QString& insert,
                const QStringList& params) {
    if (!IsDecimalId(id))
        return false;
    CTransaction transaction(AppDatabase);
    // A row that is gone (deleted by another program) is not written back as a new one.
    return transaction.IsActive() && rs.Open(QStringLiteral("DELETE FROM %1 WHERE ID=%2").arg(table, id)) &&
           rs.RowsChanged() > 0 && rs.Open(insert, params) && transaction.Commit();
}
