/*
 * Holds the construction's shared tables and counters, with a partial clear and a bounded append
 * of point records.
 */
#include "kernel/construction_tables.h"

#include <utility>

namespace kernel {

BoundedTable<ConstructionObject, 100> ObjectTable;
BoundedTable<PointRecord, 100> PointTable;
BoundedTable<TaskRecord, 100> TaskTable;
BoundedTable<StepLogEntry, 20> StepLog;

int ObjectCount = 0;
int PointCount = 0;
int CurrentObject = 0;
bool ConstructionStarted = false;
BoardPoint ViewOffset;

namespace {

constexpr int kClearedEntries = 50;

}  // namespace

void ClearConstructionTables() {
  for (int i = 1; i <= kClearedEntries; ++i) {
    TaskTable(i) = TaskRecord{};
    ObjectTable(i) = ConstructionObject{};
    PointTable(i) = PointRecord{};
  }
  for (int i = 1; i <= StepLog.kLastIndex; ++i) StepLog(i) = StepLogEntry{};
}

bool AppendPointRecord(const PointRecord& record) {
  // PointCount is raised before the write, so records fill entries 1 to 100: from 0 the first
  // lands at 1, and at 100 the append is refused.
  if (PointCount < 0 || PointCount >= PointTable.kLastIndex) return false;
  ++PointCount;
  PointTable(PointCount) = record;
  return true;
}

}  // namespace kernel
