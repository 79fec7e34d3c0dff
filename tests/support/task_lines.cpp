/*
 * Rewrites task lines in a fuller form: each line is padded to the fields its exercise type's
 * layout reads, units and notes are filled in, two extra fields are appended, and the line is
 * spread with StrideLine and stored in Windows-1250.
 */
#include "tests/support/task_lines.h"

#include "tests/support/files.h"
#include "tests/support/task_line_layout.h"
#include "tests/support/temp_dir.h"
#include "workspace/task_file_reader.h"

namespace test_support {

int TasksReadFrom(const std::string& carried, const std::function<int(const std::string&)>& load) {
  TempDir dir;
  const std::string path = dir / "task.dat";
  WriteDataFile(path, {StrideLine(carried)});
  return load(path);
}

workspace::TaskFields TeachersLine(int type, workspace::TaskFields fields) {
  const TaskLineLayout layout = TaskLineLayoutOf(type);
  fields = workspace::Padded(std::move(fields), layout.Fields);
  for (const auto& [name, unit] : layout.NameAndUnit) {
    fields[unit] = workspace::IsAngleName(fields[name]) ? kTeachersAngleUnit : kTeachersLengthUnit;
  }
  for (const std::size_t unused : layout.Unused) fields[unused] = "poznámka";
  if (layout.StepsAfterTheLast) {
    for (std::size_t i = 7; i < layout.Fields; ++i) {
      // On the circle layout of 23 fields, empty odd indices from 7 get "X" and empty even ones
      // "kruznice", so carried step groups are never empty.
      if (fields[i].empty()) fields[i] = i % 2 == 1 ? "X" : "kruznice";
    }
  }
  // The line ends with two fields past those the layout counts.
  fields.push_back("navíc");
  fields.push_back("1");
  return fields;
}

int WriteTeachersTaskFile(const std::string& dataDir, int type) {
  const std::string path = dataDir + "/" + workspace::TwoDigitCode(type) + ".dat";
  std::vector<std::string> lines;
  for (const workspace::TaskFields& fields : workspace::ReadTaskLines(path)) {
    const workspace::TaskFields teachers = TeachersLine(type, fields);
    std::string carried = teachers.front();
    // Fields are joined by "#" before spreading, so filler also precedes each separator.
    for (std::size_t i = 1; i < teachers.size(); ++i) carried += "#" + teachers[i];
    lines.push_back(StrideLine(carried));
  }
  WriteDataFile(path, lines);
  return static_cast<int>(lines.size());
}

}  // namespace test_support
