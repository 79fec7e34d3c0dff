// The check leaves every tool disabled with its plain picture: the ray, the perpendicular, the
// parallel, the circle (the line in code 3) and the step back, whatever the last step showed.
#include <gtest/gtest.h>

#include "platform/random.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "workspace/media.h"

namespace circles_test {
namespace {

struct FacesCase {
  int Code;
  bool Worked;  // the construction finished before the check
};

void PrintTo(const FacesCase& c, std::ostream* os) {
  *os << "code " << c.Code << (c.Worked ? ", finished" : ", not begun");
}

class CheckFaces : public CircleTest, public ::testing::WithParamInterface<FacesCase> {};

TEST_P(CheckFaces, ArePlainAndFixedByTheCode) {
  const FacesCase& c = GetParam();
  platform::SeedRandom(9);
  circles::TecnyForm& form = OpenScreen(12);
  StartExample(form, c.Code);
  if (c.Worked) {
    Pupil(form).WorkExample();
  } else {
    MarkGivensAndClose(form);
  }
  form.PicTop_Click(1);
  const int faces[] = {3, 4, 5, c.Code == 3 ? 2 : 6, 12};
  for (int i = 1; i <= 5; ++i) {
    SCOPED_TRACE("cmd(" + std::to_string(i) + ")");
    EXPECT_FALSE(form.cmd[i].Enabled);
    ASSERT_NE(form.cmd[i].Picture(), nullptr);
    EXPECT_EQ(form.cmd[i].Picture()->Pixels(),
              workspace::ToolPicture(faces[i - 1], false)->Pixels());
  }
}

INSTANTIATE_TEST_SUITE_P(Codes, CheckFaces,
                         ::testing::Values(FacesCase{3, false}, FacesCase{3, true},
                                           FacesCase{5, false}, FacesCase{6, true},
                                           FacesCase{9, false}, FacesCase{1, true}));

}  // namespace
}  // namespace circles_test
