#pragma once
// The construction's module-level tables and counters, shared by every exercise screen.

#include "kernel/board_point.h"
#include "kernel/bounded_table.h"
#include "kernel/construction_records.h"

namespace kernel {

// Entries 1 to ObjectCount are the objects on the board; entry 0 is not used.
extern BoundedTable<ConstructionObject, 100> ObjectTable;
// Entries 1 to PointCount are the named-point records.
extern BoundedTable<PointRecord, 100> PointTable;
// Entries 1 to 100 take the lines of the current task file.
extern BoundedTable<TaskRecord, 100> TaskTable;
// Entry k describes step k; entries 1 to 20.
extern BoundedTable<StepLogEntry, 20> StepLog;

extern int ObjectCount;
extern int PointCount;
extern int CurrentObject;  // the object the current step works on, 0 for none
extern bool ConstructionStarted;
extern BoardPoint ViewOffset;  // the board's accumulated pan

// Clears entries 1 to 50 of the task, object and point tables and entries 1 to 20 of the step
// log. Entries 51 to 100 and the counters stay. The error log is the shell's: screens clear it
// with shell::ResetSeriesScore beside this call.
void ClearConstructionTables();

// Appends a named-point record at PointCount + 1. Refused (false, nothing written) when the
// table is full.
bool AppendPointRecord(const PointRecord& record);

}  // namespace kernel
