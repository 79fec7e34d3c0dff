// The statement's shared parts: a given value with its unit, and the figure's name in the blank
// run of the task sentence.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text_render.h"
#include "tests/support/label_ink.h"
#include "tests/workspace/workspace_fixture.h"
#include "workspace/statement_value.h"

namespace workspace_test {
namespace {

TEST(StatementValue, WritesTheUnitAsCzechDoes) {
  struct Case {
    double value;
    const char* unit;
    bool last;
    const char* expected;
  };
  const Case cases[] = {
      {12, "cm", false, "=  12 cm, "}, {7, "mm", true, "=  7 mm"}, {62, "°", false, "=  62°, "},
      {135, "°", true, "=  135°"},     {0, "", true, "=  0 "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(workspace::StatementValue(c.value, c.unit, c.last), c.expected) << c.expected;
  }
}

// The columns of the label's own pixels that its text inks.
std::vector<bool> InkColumns(const platform::Label& label) {
  const platform::TextMask mask =
      platform::RenderText(label.TextFont(), label.Caption(), label.SmoothText);
  std::vector<bool> columns(static_cast<std::size_t>(mask.width), false);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      if (mask.coverage[static_cast<std::size_t>(y * mask.width + x)] != 0) {
        columns[static_cast<std::size_t>(x)] = true;
      }
    }
  }
  return columns;
}

class FigureName : public WorkspaceTest {
 protected:
  // The name's ink stands between the sentence's last word and its colon, with blank columns of
  // the sentence on either side.
  template <class T>
  void ExpectClearOfTheSentence(int exerciseType) {
    T& screen = OpenScreen<T>(exerciseType);
    SCOPED_TRACE(screen.Layout().Name);
    ASSERT_NE(screen.Label1, nullptr);
    const test_support::Ink name = test_support::InkOf(*screen.Label1);
    const std::vector<bool> sentence = InkColumns(screen.lbl1);
    bool inkBefore = false;
    bool inkAfter = false;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
      if (!sentence[i]) continue;
      const int x = screen.lbl1.Left + static_cast<int>(i);
      EXPECT_FALSE(x >= name.Left - kClear && x <= name.Right + kClear) << "sentence ink at " << x;
      inkBefore = inkBefore || x < name.Left;
      inkAfter = inkAfter || x > name.Right;
    }
    EXPECT_TRUE(inkBefore);
    EXPECT_TRUE(inkAfter) << "the colon follows the name";
    screen.Unload();
    driver_->Advance(10);
  }

  static constexpr int kClear = 3;
};

TEST_F(FigureName, StandsClearOfTheSentenceOnEveryScreen) {
  ExpectClearOfTheSentence<Troj1Screen>(1);
  ExpectClearOfTheSentence<Troj2Screen>(5);
  ExpectClearOfTheSentence<CtyrUScreen>(9);
  ExpectClearOfTheSentence<RovnoScreen>(10);
  ExpectClearOfTheSentence<LichoScreen>(11);
}

}  // namespace
}  // namespace workspace_test
