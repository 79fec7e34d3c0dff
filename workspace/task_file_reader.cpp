/*
 * Reads a task file into kernel::TaskTable. ReadTaskLines splits each line's carried text at "#",
 * PlayableTaskLines drops the lines the screen's rule rejects, and LoadTaskFile clears every
 * entry's slots before filling entries from the playable lines through the screen's Slot function.
 * PlayableTaskFrom then picks a filled entry for screens that keep line places. CountPlayableTasks
 * judges a file the same way without touching the table.
 */
#include "workspace/task_file_reader.h"

#include <algorithm>

#include "datafile/stride.h"
#include "files/text_file.h"
#include "kernel/construction_tables.h"

namespace workspace {
namespace {

int LastField(const TaskFileFields& fields) {
  return std::min(fields.Count, kMaxTaskFields);
}

void ClearSlots(kernel::TaskRecord& task, const TaskFileFields& fields) {
  // Fields are numbered from 1, and a null slot means the screen ignores that field. The steps are
  // capped at the record's own Steps size.
  for (int field = 1; field <= LastField(fields); ++field) {
    if (std::string* slot = fields.Slot(task, field)) slot->clear();
  }
  const auto steps = std::min(static_cast<std::size_t>(fields.Steps), task.Steps.size());
  for (std::size_t j = 0; j < steps; ++j) task.Steps[j].Done = false;
}

void FillSlots(kernel::TaskRecord& task, const TaskFields& texts, const TaskFileFields& fields) {
  // A line with 5 fields under a Count of 8 fills slots 1 to 5, and slots 6 to 8 stay empty from
  // ClearSlots.
  const int last = std::min(LastField(fields), static_cast<int>(texts.size()));
  for (int field = 1; field <= last; ++field) {
    if (std::string* slot = fields.Slot(task, field)) {
      *slot = texts[static_cast<std::size_t>(field - 1)];
    }
  }
}

}  // namespace

TaskFields SplitTaskLine(std::string_view carried) {
  // The result starts with one empty field, so "" gives one empty field and "a##b" gives "a", "",
  // "b".
  TaskFields fields(1);
  for (const char c : carried) {
    if (c == '#') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::string* TaskItem(kernel::TaskRecord& task, int number) {
  std::string* const items[] = {&task.Item1, &task.Item2,  &task.Item3, &task.Item4,
                                &task.Item5, &task.Item6,  &task.Item7, &task.Item8,
                                &task.Item9, &task.Item10, &task.Item11};
  if (number < 1 || number > 11) return nullptr;
  return items[number - 1];
}

TaskLines ReadTaskLines(const std::string& path) {
  TaskLines file;
  const auto lines = files::ReadTextLines(path);
  if (!lines) return file;
  for (const std::string& line : *lines) {
    // Reading stops at TaskTable's last index, so extra lines are never read.
    if (file.size() == static_cast<std::size_t>(kernel::TaskTable.kLastIndex)) break;
    file.push_back(SplitTaskLine(datafile::CarriedText(line)));
  }
  return file;
}

std::vector<int> PlayableTaskLines(const TaskLines& file, int exerciseType, TaskLineRule rule) {
  // A rejected line is blanked in judged to one empty field, so rules that look at other lines see
  // it as absent. Each pass only turns lines from playable to unplayable, so the loop ends.
  TaskLines judged = file;
  std::vector<bool> playable(file.size(), true);
  // Leaving a line out can spoil a line that refers to it, so judge again until nothing changes.
  for (bool changed = true; changed;) {
    changed = false;
    for (std::size_t i = 0; i < file.size(); ++i) {
      // A null rule leaves every line playable.
      if (!playable[i] || !rule || rule(exerciseType, judged, static_cast<int>(i) + 1).empty()) {
        continue;
      }
      playable[i] = false;
      judged[i] = TaskFields(1);
      changed = true;
    }
  }
  std::vector<int> lines;
  for (std::size_t i = 0; i < file.size(); ++i) {
    if (playable[i]) lines.push_back(static_cast<int>(i) + 1);
  }
  return lines;
}

int CountPlayableTasks(const std::string& path, int exerciseType, TaskLineRule rule) {
  return static_cast<int>(PlayableTaskLines(ReadTaskLines(path), exerciseType, rule).size());
}

int LoadTaskFile(const std::string& path, int exerciseType, const TaskFileFields& fields) {
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) ClearSlots(kernel::TaskTable(i), fields);
  const TaskLines file = ReadTaskLines(path);
  int count = 0;
  for (const int line : PlayableTaskLines(file, exerciseType, fields.Rule)) {
    count = fields.KeepsLinePlaces ? line : count + 1;
    FillSlots(kernel::TaskTable(count), file[static_cast<std::size_t>(line - 1)], fields);
  }
  return count;
}

int PlayableTaskFrom(int drawn, int taskCount) {
  for (int k = 0; k < taskCount; ++k) {
    // With drawn 4, taskCount 5 and entries 4 and 5 empty, the search tries 4, then 5, then (4 - 1
    // + 2) % 5 + 1 = 1. A drawn of 0 gives entry 0 at first, which the test skips.
    const int entry = (drawn - 1 + k) % taskCount + 1;
    if (entry >= 1 && !kernel::TaskTable(entry).TaskCode.empty()) return entry;
  }
  // A taskCount of 0 skips the loop and returns drawn.
  return drawn;
}

}  // namespace workspace
