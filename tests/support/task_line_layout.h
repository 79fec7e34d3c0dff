#pragma once
// Where the task lines of each exercise type keep what their screens show or carry but never
// judge: the text after each given value and the fields a screen reads without using them.
#include <cstddef>
#include <utility>
#include <vector>

namespace test_support {

struct TaskLineLayout {
  std::size_t Fields = 0;  // the fields the screen reads
  // Indices (field - 1) of a given element's name and of the text shown after its value.
  std::vector<std::pair<std::size_t, std::size_t>> NameAndUnit;
  std::vector<std::size_t> Unused;  // indices of fields read but never used
  // The circle screen: the step groups after the construction's last are carried, never read.
  bool StepsAfterTheLast = false;
};

inline TaskLineLayout TaskLineLayoutOf(int type) {
  if (type <= 3) return {11, {{2, 5}, {3, 6}, {4, 7}}, {1}};
  if (type <= 8) return {14, {{2, 5}, {3, 6}, {4, 7}}, {1}};
  if (type == 9) return {17, {{2, 5}, {3, 6}, {4, 7}, {9, 10}, {13, 14}}, {}};
  if (type == 10) return {21, {{2, 5}, {3, 6}, {4, 7}}, {}};
  if (type == 11) return {17, {{2, 5}, {3, 6}, {4, 7}, {13, 14}}, {10}};
  return {23, {}, {1, 2, 3, 4, 5, 6}, true};
}

}  // namespace test_support
