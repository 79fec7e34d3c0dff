// The tool buttons after every step of the intended construction of each code: the faces, the
// available look and the enabled state of the buttons shown.
#include <gtest/gtest.h>

#include "circles/dialogue/faces.h"
#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"

namespace circles_test {
namespace {

// The buttons shown, each as its picture's number followed by "+" (available look, enabled),
// "-" (plain, disabled) or "?" (the look and the state disagree).
std::string Shown(circles::TecnyForm& form) {
  std::string shown;
  for (int i = 1; i <= 5; ++i) {
    if (!form.cmd[i].Visible()) continue;
    const circles::face::Shown face = circles::face::ShownOn(form.cmd[i]);
    const bool enabled = form.cmd[i].Enabled;
    if (!shown.empty()) shown += ' ';
    shown +=
        std::to_string(face.Number) + (face.Available == enabled ? (enabled ? "+" : "-") : "?");
  }
  return shown;
}

struct Faces {
  int Code;
  std::vector<std::string> AfterStep;  // from the start of step 1 to the finished construction
};

void PrintTo(const Faces& f, std::ostream* os) {
  *os << "code " << f.Code;
}

class ToolFaces : public CircleTest, public ::testing::WithParamInterface<Faces> {};

TEST_P(ToolFaces, FollowEveryStep) {
  circles::TecnyForm& form = OpenScreen(12);
  platform::SeedRandom(11);
  StartExample(form, GetParam().Code);
  Pupil pupil(form);
  std::vector<std::string> seen;
  int objects = -1;
  float step = 0;
  pupil.BeforeChoose = [&] {
    if (kernel::ObjectCount == objects && form.StepNumber == step) return;
    objects = kernel::ObjectCount;
    step = form.StepNumber;
    seen.push_back(Shown(form));
  };
  pupil.WorkExample();
  seen.push_back(Shown(form));
  EXPECT_EQ(seen, GetParam().AfterStep);
}

const std::string kStart = "3+ 4+ 5+ 6+ 12-";
const std::string kPick = "9+ 12+";
const std::string kOpen = "3+ 4+ 5+ 6+ 12+";
const std::string kOpenMidpoint = "3+ 7+ 5+ 6+ 12+";
const std::string kDone = "3- 4- 5- 6- 12+";

INSTANTIATE_TEST_SUITE_P(
    AllCodes, ToolFaces,
    ::testing::Values(
        Faces{1, {kStart, kPick, kPick, kOpen, kOpen, kDone}},
        Faces{2, {kStart, kPick, kPick, kOpen, kOpen, kDone}},
        Faces{3,
              {"3+ 7+ 5+ 6+ 12-", kOpen, kPick, kPick, "3+ 4+ 5+ 2+ 12+", "3+ 4+ 5+ 2+ 12+",
               "3- 4- 5- 2- 12+"}},
        Faces{4, {kStart, kPick, kOpenMidpoint, kOpen, kDone}},
        Faces{5, {"8+ 7+ 5+ 6+ 12-", kOpen, kPick, kOpen, kDone}},
        Faces{6, {"8+ 7+ 5+ 6+ 12-", kOpen, kOpen, kPick, kOpenMidpoint, "3- 7- 5- 6- 12+"}},
        Faces{7, {kStart, kPick, kOpenMidpoint, kOpen, kDone}},
        Faces{8, {kStart, kPick, kOpenMidpoint, "3- 7- 5- 6- 12+"}},
        Faces{9,
              {"2+ 4+ 5+ 6+ 12-", kPick, kPick, kOpenMidpoint, "3- 7+ 5- 6- 12+", kOpen, kOpen,
               kDone}}));

}  // namespace
}  // namespace circles_test
