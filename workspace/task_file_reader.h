#pragma once
// The task files of the exercise screens: one task a line, its carried text split at "#" into
// fields, each field feeding one slot of a TaskTable entry. Only lines the screen can play are
// taken; a teacher's broken line is skipped rather than played as nonsense.
#include <string>
#include <vector>

#include "kernel/construction_records.h"
#include "workspace/task_line_rules.h"

namespace workspace {

// Where a screen puts the fields of a task line, and which lines it can play.
struct TaskFileFields {
  int Count = 0;  // fields read from a line (at most kMaxTaskFields); later ones are dropped
  // The slot of field 1 .. Count of a task, or null where the screen ignores the field.
  std::string* (*Slot)(kernel::TaskRecord& task, int field) = nullptr;
  int Steps = 0;                // the screen uses Steps(0) .. Steps(Steps - 1)
  TaskLineRule Rule = nullptr;  // null: every line is played
  // A screen that finds tasks by their line number keeps every line in its place and leaves the
  // entry of a skipped line empty; the others take the playable lines one after another.
  bool KeepsLinePlaces = false;
};

inline constexpr int kMaxTaskFields = 23;

// Item1 .. Item11 of a task by number; null for another number.
std::string* TaskItem(kernel::TaskRecord& task, int number);

// The fields of every line of the task file at path (at most 100 lines; later lines are
// ignored); no lines when the file cannot be read.
TaskLines ReadTaskLines(const std::string& path);

// The numbers (from 1) of the lines the rule lets a screen of the exercise type play. A line
// whose rule looks at other lines is judged with the skipped lines left out.
std::vector<int> PlayableTaskLines(const TaskLines& file, int exerciseType, TaskLineRule rule);

// The number of tasks of the file at path that the rule lets a screen of the exercise type play.
int CountPlayableTasks(const std::string& path, int exerciseType, TaskLineRule rule);

// Clears the slots and the Done flags of the steps the screen uses in entries 1 to 100, reads the
// playable lines of the file at path into the entries from entry 1 and returns the number of
// entries filled (with KeepsLinePlaces, the place of the last playable line). Fields a line lacks
// leave their slots empty. An unreadable file or one without a playable line gives no tasks.
int LoadTaskFile(const std::string& path, int exerciseType, const TaskFileFields& fields);

// With KeepsLinePlaces: the first entry from drawn on (after the last, from entry 1 again) that
// holds a task; drawn itself when none does.
int PlayableTaskFrom(int drawn, int taskCount);

}  // namespace workspace
