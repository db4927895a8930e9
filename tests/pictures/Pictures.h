#pragma once

#include "tests/pictures/PictureFile.h"
#include "tests/support/TestEnv.h"

#include <QDateTime>
#include <QString>

#include <gtest/gtest.h>

class QWidget;

// The day every picture is taken on: Wednesday 12 June 2024, mid-morning.
QDateTime PictureNow();

// A picture test: US dates (the translation's under one), the clock at PictureNow(), start-up state, and a
// database with a handful of realistic roles, people, categories and entries around the picture day.
class PictureTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TestEnv m_env;
};
