#pragma once
// Task codes "01" to "32" of the general quadrilateral and trapezoid files: eight groups of four
// codes. Codes 1-16 and 17-32 are two halves; within a half, the four groups of four are the
// same configuration turned by 0 to 3 vertices (a -> b -> c -> d, alpha -> beta -> gamma ->
// delta, e <-> f).
#include <optional>
#include <string>
#include <vector>

namespace quadrilaterals {

struct TaskCode {
  int Number = 0;  // 1 to 32
  int Turn() const { return ((Number - 1) / 4) % 4; }
  int Variant() const { return (Number - 1) % 4; }
  bool SecondHalf() const { return Number > 16; }
};

// The code "01" .. "32"; none for any other text.
std::optional<TaskCode> ParseTaskCode(const std::string& code);

// Element indices (0 a .. 5 f, 6 alpha .. 9 delta) turned by `turns` vertices.
std::vector<int> TurnElements(std::vector<int> elements, int turns);

}  // namespace quadrilaterals
