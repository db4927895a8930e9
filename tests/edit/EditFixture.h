#pragma once

#include "tests/support/CScriptedPrompts.h"
#include "tests/support/TestEnv.h"
#include "ui/edit/CTimeEntrySheet.h"

#include <QDialog>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class CTimeRegister1;
class CTimeRegister2;

// A fresh database, default options, the clock at a fixed day and the prompts scripted.
class EditFixture : public ::testing::Test {
protected:
    EditFixture();
    ~EditFixture() override;

    // Runs statements on the program's connection, then reloads the counters from Autonumber.
    void Seed(const QStringList& statements);
    // Makes every insert into `table` fail, as a full or damaged store would.
    void FailInsertsInto(const QString& table);
    QString Query(const QString& sql) const { return m_env.Query(sql); }

    TestEnv m_env;
    CScriptedPrompts m_prompts;
    CTimeEntrySheet m_sheet;
};

// Runs `sql` on a connection of its own, as another program writing the file would.
void ChangeElsewhere(const TestEnv& env, const QString& sql);

// Controls of a dialog by object name.
template <typename T>
T* Control(QWidget& parent, const char* name) {
    T* control = parent.findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << "no control " << name;
    return control;
}

// Puts a text into a line edit, combo box or note box as a program would (no typing).
void SetText(QWidget& parent, const char* name, const QString& text);
// Types `text` into the control with real key events, after clearing it.
void Type(QWidget& parent, const char* name, const QString& text);
// Sends the control the focus-out a click elsewhere would.
void Leave(QWidget& parent, const char* name);
void PressOk(QDialog& dialog);

CTimeRegister1& RequiredPage(QDialog& sheet);
// Opens the Optional tab (so the page initialises) and returns it.
CTimeRegister2& OptionalPage(QDialog& sheet);

// The typical fields of a new entry on the Required page.
struct RequiredFields {
    QString role;
    QString person;
    QString description = QStringLiteral("Work");
    QString hours = QStringLiteral("1");
    QString minutes = QStringLiteral("0");
};
void FillRequired(QDialog& sheet, const RequiredFields& fields);
// The sheet that opens again after a save that failed: it must still show the `description` typed;
// Cancel closes it.
void CancelReopenedSheet(QDialog& sheet, const QString& description);
