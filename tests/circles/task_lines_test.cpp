// The task lines the circle and tangent screen plays: every line whose code and construction
// steps it can play, however a teacher wrote what it does not read (fields 2 to 7, the step
// groups after the construction's last, fields past the 23rd); none whose steps do not fit.
#include <gtest/gtest.h>

#include "circles/tasks/task_file.h"
#include "platform/numeric.h"
#include "shell/state.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/support/error_log.h"
#include "tests/support/task_lines.h"

namespace circles_test {
namespace {

using test_support::TaskLineCase;

const TaskLineCase kLines[] = {
    {17, "09#######AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred#l1#kruznice#l2#kruznice",
     true, "as shipped"},
    {17,
     "09#k#1#A#2#poznámka#x#AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred#l1#kruznice#l2#"
     "kruznice",
     true, "fields 2 to 7 filled"},
    {17,
     "09#######AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred#l1#kruznice#l2#kruznice#X#"
     "osa#navíc#1",
     true, "the eighth step group filled, and fields past the 23rd"},
    {12, "04#######b#kolmice#B#prusecik#C#stred#k#kruznice#x#primka#y#osa", true,
     "step groups after the construction's last filled"},
    {12, "04#######b#kolmice#C#prusecik#C#stred#k#kruznice", false, "the pick of B named C"},
    {15, "08#######c#kolmice#X#prusecik#k#kruznice", false, "the pick of B named X"},
    {13, "05#######C#osa#b#kolmice#D#prusecik#k#kruznice", true,
     "the axis as the first step's kind"},
    {12, "05#######C#stred#b#kolmice#D#prusecik#k#kruznice", false, "a code of type 13"},
    {17, "09#######AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred#l1#kruh#l2#kruznice", false,
     "an unknown kind"},
    {17, "09#######AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred", false,
     "the last two steps missing"},
    {17, "09#######AS#primka#B1#prusecik#B2#prusecik#S1#stred#S2#stred#l1##l2#kruznice", false,
     "a step without its kind"},
    {18, "01#######b#kolmice#A1#prusecik#A2#prusecik#t1#kolmice#t2#rovnobezka", false,
     "a tangent of the wrong kind"},
};

TEST(TaskLines, TheScreenPlaysWhatItCanAndSkipsWhatItCannot) {
  for (const TaskLineCase& line : kLines) {
    SCOPED_TRACE("type " + std::to_string(line.Type) + ": " + line.Why);
    EXPECT_EQ(test_support::TasksReadFrom(
                  line.Carried,
                  [&](const std::string& path) { return circles::LoadTaskFile(path, line.Type); }),
              line.Played ? 1 : 0);
  }
}

// The shipped files as a teacher may write them: each is played, and worked as it intends it
// finishes without a penalty point.
TEST_F(CircleTest, TeachersFilesArePlayedWholly) {
  circles::TecnyForm& form = OpenScreen(12);
  for (int code = 1; code <= 9; ++code) {
    SCOPED_TRACE("code " + std::to_string(code));
    static const int kTypeOfCode[] = {0, 18, 19, 20, 12, 13, 16, 14, 15, 17};
    const int type = kTypeOfCode[code];
    ASSERT_EQ(test_support::WriteTeachersTaskFile(dataDir_, type), 1);
    ASSERT_EQ(circles::LoadTaskFile(dataDir_ + platform::Format00(type) + ".dat", type), 1);
    StartExample(form, code);
    Pupil(form).WorkExample();
    EXPECT_TRUE(form.ConstructionFinished) << test_support::LoggedErrors();
    EXPECT_EQ(shell::PenaltyPoints, 0) << test_support::LoggedErrors();
  }
}

}  // namespace
}  // namespace circles_test
