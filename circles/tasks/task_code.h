#pragma once
// The nine task codes of the circle and tangent screen and what each of them shows.
#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace circles {

// 1 to 9 for the task codes "01" to "09"; 0 for any other text.
int TaskCodeNumber(const std::string& taskCode);

// What a task code shows before the construction starts.
struct TaskTexts {
  const char* Statement;  // lbl1
  const char* Givens;     // lblZadani(0)
};
// The texts of code 1 to 9.
const TaskTexts& TextsOf(int code);

// The tool pictures of cmd(1) to cmd(4) while the marking is made (index 0 is cmd(1)).
const std::array<int, 4>& StartToolPictures(int code);

// The ElementMarked numbers of a code's sketch: any one of them marked releases the tools.
const std::vector<int>& SketchFlags(int code);
// The ElementMarked numbers that the check requires all marked; empty for code 0.
const std::vector<int>& RequiredFlags(int code);

// The first prompt of every example of a known code.
inline constexpr const char* kFirstPrompt = "Zvol ze zadaných křivek tu, kterou začneš.";

}  // namespace circles
