// What each exercise type's help tells the pupil. The help picture lays out these steps as they
// are, and every picture holds all its texts (PictureTexts), so what is here is what is seen.
#include <gtest/gtest.h>

#include <algorithm>

#include "tools/mediagen/help_texts.h"
#include "workspace/layout.h"

namespace {

// A help speaks of value boxes where its screen has them, and no other: the circle and tangent
// screen has none. A screen that draws circles by a drag says once how the drag gives the
// radius: after a typed radius, by how far the drag goes sideways; on the circle and tangent
// screen, where the circle is to pass through a point. The parallelogram's screen draws no
// circle, so its help does not.
TEST(HelpTexts, TellTheValueBoxesAndTheCircleRadiusOfTheirScreen) {
  const std::string typedRadius =
      "Poloměr kružnice je vodorovná vzdálenost, o kterou myš od středu odtáhneš do strany. "
      "Tažení svisle nahoru dá 0 cm a stojí bod.";
  const std::string draggedRadius =
      "Kružnici táhni od středu do strany: poloměr je vodorovná vzdálenost myši od středu. Pusť "
      "tlačítko, až náhled kružnice prochází bodem, kterým má projít.";
  const struct {
    int first, last;  // its exercise types
    const workspace::ScreenLayout& screen;
    const std::string* radius;  // how a drag gives a circle's radius; none where no circle is
  } screens[] = {
      {1, 3, workspace::Troj1FormLayout(), &typedRadius},
      {4, 8, workspace::Troj2FormLayout(), &typedRadius},
      {9, 9, workspace::CtyrUFormLayout(), &typedRadius},
      {10, 10, workspace::RovnoFormLayout(), nullptr},
      {11, 11, workspace::LichoFormLayout(), &typedRadius},
      {12, 20, workspace::TecnyFormLayout(), &draggedRadius},
  };
  const auto stepsSaying = [](const std::vector<std::string>& steps, const std::string& words) {
    return std::count_if(steps.begin(), steps.end(), [&](const std::string& step) {
      return step.find(words) != std::string::npos;
    });
  };
  for (const auto& screen : screens) {
    for (int type = screen.first; type <= screen.last; ++type) {
      SCOPED_TRACE("type " + std::to_string(type));
      const std::vector<std::string> steps = mediagen::HelpSteps(type);
      EXPECT_EQ(stepsSaying(steps, "rámeč"), screen.screen.HasInputs ? 1 : 0);
      EXPECT_EQ(stepsSaying(steps, "vodorovná vzdálenost"), screen.radius ? 1 : 0);
      if (screen.radius) {
        EXPECT_EQ(std::count(steps.begin(), steps.end(), *screen.radius), 1);
      }
    }
  }
}

}  // namespace
