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
// The numbered steps: marking the given elements, the construction's own road, the tools, how a
// circle is dragged where the screen draws circles so, and the check.
std::vector<std::string> HelpSteps(int type);

}  // namespace mediagen
