#pragma once

#include "app/settings/AppState.h"
#include "platform/core/Clock.h"
#include "tests/support/FixtureRecords.h"
#include "tests/support/TestEnv.h"
#include "tests/ui/CListModelChecks.h"
#include "ui/main/CMainListModel.h"
#include "ui/main/CMainView.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QStringList>

#include <gtest/gtest.h>

// A fresh database, US dates, start-up state and the clock at Wednesday 14 January 2004; every main
// list the test makes is checked by Qt's model tester.
class MainViewFixture : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        m_env.MakeDatabase();
        ResetStartupState();
        Clock::SetNow(QDateTime(QDate(2004, 1, 14), QTime(10, 30)));
    }

    void TearDown() override {
        Clock::ResetNow();
        for (QWidget* widget : QApplication::topLevelWidgets())
            EXPECT_FALSE(widget->isVisible()) << "left open: " << widget->objectName().toStdString();
    }

    // The texts of one column of the view's list, top to bottom.
    static QStringList Column(const CMainView& view, int column) {
        QStringList texts;
        for (int row = 0; row < view.Model()->rowCount(); ++row)
            texts << view.Model()->index(row, column).data().toString();
        return texts;
    }

    TestEnv m_env;
    CListModelChecks m_listChecks;
};
