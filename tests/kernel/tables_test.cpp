/*
 * Checks ClearConstructionTables, the tables' index bounds and AppendPointRecord's limit of 100
 * records. FillEntry marks fields of each table so that clearing can be seen. The clearing test
 * expects entries 1 to 50 and step-log entries 1 to 20 to be reset, entry 0 and entries above 50
 * to be kept, and the three counters to be left alone.
 */
#include <gtest/gtest.h>

#include "construction_fixture.h"
#include "kernel/construction_tables.h"

namespace {

using kernel_test::ConstructionTest;
using namespace kernel;

using Tables = ConstructionTest;

// Sets fields of every table at index i, including a task's eighth step. The fourth label is set
// to an empty text, which clearing turns into "0".
void FillEntry(int i) {
  TaskTable(i).TaskCode = "T";
  TaskTable(i).Item11 = "x";
  TaskTable(i).Steps[7].Item4 = "s";
  TaskTable(i).Steps[7].Done = true;
  ObjectTable(i).Kind = ObjectKind::Segment;
  ObjectTable(i).Name2 = "B";
  ObjectTable(i).Label4 = "";
  ObjectTable(i).Y4 = 7;
  ObjectTable(i).Angle = 1.0f;
  ObjectTable(i).EndTicks = true;
  PointTable(i).Name3 = "Sc";
  PointTable(i).X3 = 5;
}

TEST_F(Tables, ClearingResetsEntriesOneToFiftyAndKeepsTheRest) {
  for (int i = 0; i <= 100; ++i) FillEntry(i);
  for (int i = 0; i <= 20; ++i) StepLog(i) = {3, "usecka", "AB", "", "", "", ""};
  ObjectCount = 7;
  PointCount = 6;
  CurrentObject = 2;

  for (int round = 0; round < 2; ++round) {  // twice gives the same as once
    ClearConstructionTables();
    for (int i : {1, 50}) {
      EXPECT_EQ(TaskTable(i).TaskCode, "");
      EXPECT_EQ(TaskTable(i).Item11, "");
      EXPECT_EQ(TaskTable(i).Steps[7].Item4, "");
      EXPECT_FALSE(TaskTable(i).Steps[7].Done);
      EXPECT_EQ(ObjectTable(i).Kind, "");
      EXPECT_EQ(ObjectTable(i).Name2, "");
      EXPECT_EQ(ObjectTable(i).Label4, "0") << "the fourth label is cleared to the text 0";
      EXPECT_EQ(ObjectTable(i).Y4, 0);
      EXPECT_EQ(ObjectTable(i).Angle, 0.0f);
      EXPECT_FALSE(ObjectTable(i).EndTicks);
      EXPECT_EQ(PointTable(i).Name3, "");
      EXPECT_EQ(PointTable(i).X3, 0);
    }
    for (int i : {0, 51, 100}) {
      EXPECT_EQ(TaskTable(i).TaskCode, "T") << i;
      EXPECT_EQ(ObjectTable(i).Kind, ObjectKind::Segment) << i;
      EXPECT_EQ(PointTable(i).Name3, "Sc") << i;
    }
    // Step-log entry 0 keeps its values while entries 1 to 20 are cleared.
    EXPECT_EQ(StepLog(0).Name1, "AB");
    EXPECT_EQ(StepLog(1).Step, 0);
    EXPECT_EQ(StepLog(20).Name1, "");
    EXPECT_EQ(ObjectCount, 7);
    EXPECT_EQ(PointCount, 6);
    EXPECT_EQ(CurrentObject, 2);
  }
}

// Writes through indexes past a table (101, 21, -1) are never read back. The last valid entries
// stay empty, and the const view reads empty past the end too.
TEST_F(Tables, AnIndexBeyondATableReachesNoEntry) {
  ObjectTable(101).Name1 = "X";
  StepLog(21).Name1 = "AB";
  PointTable(-1).X1 = 5;
  EXPECT_EQ(ObjectTable(101).Name1, "");
  EXPECT_EQ(StepLog(21).Name1, "");
  EXPECT_EQ(PointTable(-1).X1, 0);
  EXPECT_EQ(ObjectTable(100).Name1, "");
  EXPECT_EQ(StepLog(20).Name1, "");
  const auto& tasks = TaskTable;
  EXPECT_EQ(tasks(101).TaskCode, "");
}

TEST_F(Tables, AHundredAndFirstPointRecordIsRefused) {
  PointRecord record;
  record.Name1 = "A";
  // Each append fills the next of slots 1 to 100 and returns true.
  for (int i = 1; i <= 100; ++i) ASSERT_TRUE(AppendPointRecord(record));
  record.Name1 = "Z";
  EXPECT_FALSE(AppendPointRecord(record));
  EXPECT_EQ(PointCount, 100);
  EXPECT_EQ(PointTable(100).Name1, "A");
}

}  // namespace
