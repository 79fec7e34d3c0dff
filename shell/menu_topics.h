#pragma once
// The menu's five topics and the exercise types of each.
#include <span>
#include <string_view>

namespace shell {

inline constexpr int kTopicCount = 5;
// Type images of the menu's right column.
inline constexpr int kMaxTypesPerTopic = 6;

struct MenuExerciseType {
  int Height;  // of its image in the menu, pixels
  std::string_view Name;
};

struct MenuTopic {
  std::string_view Name;
  int Offset;  // exercise type of the topic's first type, minus 1
  std::span<const MenuExerciseType> Types;
};

// Topic 1 to kTopicCount.
const MenuTopic& Topic(int topic);

}  // namespace shell
