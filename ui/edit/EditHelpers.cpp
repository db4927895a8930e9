/*
 * Helpers the editor pages share for listing names, emptying and showing text, and setting up
 * input boxes.
 */
#include "ui/edit/EditHelpers.h"

#include "data/CAdoConnection.h"
#include "data/NamedItems.h"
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

bool FillNames(CAdoRecordset& rs, CAutoComboBox& box, const char* table) {
    // Read before the names, so a change made in between leaves the box with the older number and
    // the next call lists the table again.
    const quint64 version = AppDatabase.TableVersion(table);
    if (box.ListedVersion() == version) {
        box.ShowFirstItem();
        return true;
    }
    QStringList names;
    // The version is not recorded on failure, so a later call tries again.
    if (!ListNames(rs, QLatin1String(table), names))
        return false;
    box.SetStrings(names);
    box.SetListedVersion(version);
    return true;
}

void ClearTextFields(QWidget& page) {
    // setText and setPlainText, unlike clear(), also drop the undo history.
    for (QLineEdit* edit : page.findChildren<QLineEdit*>()) {
        // Skips the inner field of a QDateEdit, which is a QAbstractSpinBox. A CSpinEdit is itself
        // a QLineEdit placed on the page, so it is emptied.
        if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            edit->setText(QString());
    }
    for (QPlainTextEdit* edit : page.findChildren<QPlainTextEdit*>()) edit->setPlainText(QString());
}

void SetShortDateDisplay(QDateEdit& picker) {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // Turns "M/d/yy" into "M/d/yyyy". The test comes first because replacing each "yy" in "yyyy"
    // would double the year.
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
