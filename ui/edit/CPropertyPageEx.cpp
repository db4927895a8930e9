/*
 * Passes OK, Cancel and Enter on to the enclosing sheet, and acts as a plain dialog when there is
 * none.
 */
#include "ui/edit/CPropertyPageEx.h"

#include "ui/edit/CPropertySheetEx.h"

#include <QKeyEvent>

CPropertyPageEx::CPropertyPageEx(const QString& caption, QWidget* parent) : CDialog(parent) {
    setWindowTitle(caption);
}

// Climbs the whole parent chain, since a tab widget puts its pages inside a stack of its own.
CPropertySheetEx* CPropertyPageEx::Sheet() const {
    for (QWidget* up = parentWidget(); up; up = up->parentWidget()) {
        if (auto* sheet = qobject_cast<CPropertySheetEx*>(up))
            return sheet;
    }
    return nullptr;
}

void CPropertyPageEx::OnOK() {
    if (CPropertySheetEx* sheet = Sheet())
        sheet->accept();
    else
        CDialog::OnOK();
}

void CPropertyPageEx::reject() {
    if (CPropertySheetEx* sheet = Sheet())
        sheet->reject();
    else
        CDialog::reject();
}

void CPropertyPageEx::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && Sheet()) {
        // An ignored key event goes on to the parent widget, and so up to the sheet.
        event->ignore();
        return;
    }
    CDialog::keyPressEvent(event);
}
