// What each exercise type's help tells the pupil. The help picture lays out these steps as they
// are, and every picture holds all its texts (PictureTexts), so what is here is what is seen.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/mediagen/help_texts.h"

namespace {

// A circle drawn after its radius was typed takes the radius from how far the drag goes sideways:
// the triangle, general quadrilateral and trapezoid screens say so once. The parallelogram's
// screen draws no circle, so its help does not.
TEST(HelpTexts, ScreensThatDragATypedRadiusTellHowTheDragGivesIt) {
  const std::string radius =
      "Poloměr kružnice je vodorovná vzdálenost, o kterou myš od středu odtáhneš do strany. "
      "Tažení svisle nahoru dá 0 cm a stojí bod.";
  struct Case {
    int type;
    bool told;
  };
  const Case cases[] = {{1, true}, {2, true}, {3, true}, {4, true},   {5, true}, {6, true},
                        {7, true}, {8, true}, {9, true}, {10, false}, {11, true}};
  for (const Case& c : cases) {
    const std::vector<std::string> steps = mediagen::HelpSteps(c.type);
    EXPECT_EQ(std::count(steps.begin(), steps.end(), radius), c.told ? 1 : 0) << "type " << c.type;
  }
}

}  // namespace
