#pragma once
// What the help of each exercise type says: the goal with the names its tasks use and the road
// of its construction. "_" marks a subscript.
#include <string>
#include <vector>

namespace mediagen {

// The sets of given elements a type's tasks give ("α, b, c"); the first is the one its help
// figure shows. The quadrilateral types give one example of their many.
const std::vector<std::string>& HelpGivenSets(int type);
std::string HelpGoal(int type);
// The step of the construction that is the type's own.
std::string HelpRoad(int type);

}  // namespace mediagen
