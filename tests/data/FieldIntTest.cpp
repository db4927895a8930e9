#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "data/SqlHelpers.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

// GetFieldInt and GetFieldInt64 read what TextToInt and TextToInt64 make of GetFieldText,
// whatever the stored value is.
TEST(RecordsetFieldInt, AgreesWithTheTextOfEveryKindOfValue) {
    TestEnv env;
    env.MakeDatabase();
    CAdoRecordset rs(AppDatabase);
    ASSERT_TRUE(
        rs.Open("INSERT INTO TimeRegister (ID, Description, OccurTime, Duration) "
                "VALUES (7, '12abc', '2004-01-12', 605)"));
    ASSERT_TRUE(
        rs.Open("SELECT ID, Description, OccurTime, Duration, -5, 4294967301, -4294967301, 2.75, NULL, "
                "x'3132', ' 42' FROM TimeRegister"));
    rs.MoveFirst();
    for (int column = 0; column <= 11; ++column) {
        EXPECT_EQ(rs.GetFieldInt(column), TextToInt(rs.GetFieldText(column)))
            << "column " << column << ": " << rs.GetFieldText(column).toStdString();
        EXPECT_EQ(rs.GetFieldInt64(column), TextToInt64(rs.GetFieldText(column)))
            << "column " << column << ": " << rs.GetFieldText(column).toStdString();
    }
    // The figures' read of a whole row at once, and of numbers as doubles, agree with them too; a
    // range that runs past the last column reads those as GetFieldInt64 does.
    qint64 row[13];
    rs.GetFieldsInt64(0, 13, row);
    for (int column = 0; column < 13; ++column) {
        EXPECT_EQ(row[column], rs.GetFieldInt64(column)) << "column " << column;
        if (column != 7) {
            EXPECT_EQ(rs.GetFieldDouble(column), double(rs.GetFieldInt64(column))) << "column " << column;
        }
    }
    EXPECT_EQ(rs.GetFieldDouble(7), 2.75);
    EXPECT_EQ(rs.GetFieldInt(0), 7);
    EXPECT_EQ(rs.GetFieldInt(3), 605);
    EXPECT_EQ(rs.GetFieldInt(5), 2147483647);  // beyond 32 bits saturates like TextToInt
    EXPECT_EQ(rs.GetFieldInt64(5), 4294967301LL);
    EXPECT_EQ(rs.GetFieldInt64(6), -4294967301LL);
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldInt(0), 0);
    rs.Close();
    EXPECT_EQ(rs.GetFieldInt(0), 0);
}
