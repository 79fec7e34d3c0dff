#pragma once
// The task files of the exercise screens: one task a line, its carried text split at "#" into
// fields, each field feeding one slot of a TaskTable entry.
#include <string>

#include "kernel/construction_records.h"

namespace workspace {

// Where a screen puts the fields of a task line.
struct TaskFileFields {
  int Count = 0;  // fields read from a line (at most kMaxTaskFields); later ones are dropped
  // The slot of field 1 .. Count of a task, or null where the screen ignores the field.
  std::string* (*Slot)(kernel::TaskRecord& task, int field) = nullptr;
  int Steps = 0;  // the screen uses Steps(0) .. Steps(Steps - 1)
};

inline constexpr int kMaxTaskFields = 23;

// Item1 .. Item11 of a task by number; null for another number.
std::string* TaskItem(kernel::TaskRecord& task, int number);

// Clears the slots and the Done flags of the steps the screen uses in entries 1 to 100, reads the
// file at path into the entries from entry 1 and returns the number of lines read (at most 100;
// later lines are ignored). Fields a line lacks leave their slots empty. An unreadable file gives
// no tasks.
int LoadTaskFile(const std::string& path, const TaskFileFields& fields);

}  // namespace workspace
