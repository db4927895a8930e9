/*
 * Prepares the program state an edit test starts from and offers helpers that act on a dialog
 * through its widgets, found by object name. The constructor resets the shared state and makes the
 * database, so a derived fixture can already call Seed from its own constructor. The input helpers
 * run inside scripts that the prompts play while a dialog is modal. They act synchronously, so a
 * script can check the outcome right after a call.
 */
#include "tests/edit/EditFixture.h"

#include "app/settings/AppSettings.h"
#include "app/settings/AppState.h"
#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/Identifiers.h"
#include "platform/core/Clock.h"
#include "ui/edit/CTimeRegister1.h"
#include "ui/edit/CTimeRegister2.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <algorithm>
#include <sqlite3.h>

EditFixture::EditFixture() {
    ResetStartupState();
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Clock::SetNow(QDateTime(QDate(2024, 3, 14), QTime(10, 30)));
    m_env.MakeDatabase();
}

// The body runs before the members are destroyed, so the prompts and the sheet still exist while
// the windows are checked.
EditFixture::~EditFixture() {
    Clock::ResetNow();
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }))
        << "a window was left open";
}

// Stops at the first statement that fails and then leaves the counters as they were. Rows inserted
// with fixed IDs need a matching Autonumber row if the test goes on to create more rows in that
// table.
void EditFixture::Seed(const QStringList& statements) {
    CAdoRecordset rs(AppDatabase);
    for (const QString& sql : statements) ASSERT_TRUE(rs.Open(sql)) << sql.toStdString();
    ResetLastIds();
    LoadLastIds(rs);
}

// ABORT undoes only the failing insert and keeps an open transaction open, so earlier statements
// of a save stay until the caller rolls them back.
void EditFixture::FailInsertsInto(const QString& table) {
    CAdoRecordset rs(AppDatabase);
    ASSERT_TRUE(rs.Open(QStringLiteral("CREATE TRIGGER Fail%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, "
                                       "'store full'); END")
                            .arg(table)));
}

void ChangeElsewhere(const TestEnv& env, const QString& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(env.DatabasePath()).constData(), &db, SQLITE_OPEN_READWRITE,
                              nullptr),
              SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
}

void SetText(QWidget& parent, const char* name, const QString& text) {
    QWidget* control = Control<QWidget>(parent, name);
    if (auto* box = qobject_cast<QComboBox*>(control))
        box->setEditText(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* note = qobject_cast<QPlainTextEdit*>(control))
        note->setPlainText(text);
    else
        ADD_FAILURE() << "cannot set text of " << name;
}

void Type(QWidget& parent, const char* name, const QString& text) {
    QWidget* control = Control<QWidget>(parent, name);
    QLineEdit* edit = qobject_cast<QComboBox*>(control) ? qobject_cast<QComboBox*>(control)->lineEdit()
                                                        : qobject_cast<QLineEdit*>(control);
    ASSERT_NE(edit, nullptr);
    edit->clear();
    QTest::keyClicks(edit, text);
}

void Leave(QWidget& parent, const char* name) {
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Control<QWidget>(parent, name), &out);
}

// click() returns after the handlers have run, so the answer to a message they show must be queued
// before this call.
void PressOk(QDialog& dialog) {
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    buttons->button(QDialogButtonBox::Ok)->click();
}

CTimeRegister1& RequiredPage(QDialog& sheet) {
    return *sheet.findChild<CTimeRegister1*>();
}

CTimeRegister2& OptionalPage(QDialog& sheet) {
    auto* tabs = sheet.findChild<QTabWidget*>();
    tabs->setCurrentIndex(1);
    QApplication::processEvents();
    return *sheet.findChild<CTimeRegister2*>();
}

void FillRequired(QDialog& sheet, const RequiredFields& fields) {
    CTimeRegister1& page = RequiredPage(sheet);
    SetText(page, "role", fields.role);
    SetText(page, "keyPerson", fields.person);
    SetText(page, "description", fields.description);
    SetText(page, "hours", fields.hours);
    SetText(page, "minutes", fields.minutes);
}

void CancelReopenedSheet(QDialog& sheet, const QString& description) {
    // EXPECT lets the reject below run even after a mismatch, so the modal sheet still closes.
    EXPECT_EQ(Control<QLineEdit>(RequiredPage(sheet), "description")->text(), description);
    sheet.reject();
}
