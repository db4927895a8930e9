#include "data/CAdoConnection.h"
#include "data/CAdoRecordset.h"
#include "tests/support/TestEnv.h"

#include <gtest/gtest.h>

TEST(Recordset, ReservedRowsOfANewDatabase) {
    TestEnv env;
    env.MakeDatabase();
    CAdoRecordset rs(AppDatabase);
    ASSERT_TRUE(rs.Open("SELECT * FROM Role WHERE ID = 1"));
    rs.MoveFirst();
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_EQ(rs.GetFieldText(1), "~");
}
