#include <gtest/gtest.h>

#include <algorithm>

#include "quadrilaterals/parallelogram/task_rules.h"
#include "tests/support/files.h"
#include "tests/support/temp_dir.h"
#include "tests/tools/shipped_data.h"
#include "tests/tools/task_rules.h"
#include "workspace/task_file_reader.h"

namespace {

using Fields = workspace::TaskFields;
using Problems = workspace::TaskProblems;
using tools_test::SplitFields;

std::vector<Fields> ReadTaskFile(int type) {
  std::vector<Fields> lines;
  for (const std::string& carried : tools_test::ReadShipped(tools_test::TwoDigits(type) + ".dat")) {
    lines.push_back(SplitFields(carried));
  }
  return lines;
}

Problems CheckLine(int type, const std::vector<Fields>& file, int line_number) {
  return tools_test::CheckTaskLine(type, file, line_number);
}

std::string Joined(const Problems& problems) {
  std::string text;
  for (const std::string& problem : problems) text += "\n  " + problem;
  return text;
}

TEST(TaskFiles, EveryLinePassesTheRulesOfItsScreen) {
  for (int type = 1; type <= 20; ++type) {
    std::vector<Fields> file = ReadTaskFile(type);
    ASSERT_FALSE(file.empty()) << type;
    ASSERT_LE(file.size(), 100u) << type;
    for (int line = 1; line <= static_cast<int>(file.size()); ++line) {
      Problems problems = CheckLine(type, file, line);
      EXPECT_TRUE(problems.empty()) << "type " << type << " line " << line << Joined(problems);
    }
  }
}

TEST(TaskFiles, EachTypeOffersEachOfItsCodesOnce) {
  for (int type = 1; type <= 20; ++type) {
    std::vector<std::string> codes;
    for (const Fields& fields : ReadTaskFile(type)) codes.push_back(fields[0]);
    std::vector<std::string> expected = tools_test::TaskCodesOfType(type);
    std::sort(codes.begin(), codes.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(codes, expected) << "type " << type;
  }
}

// The rules are worth only what they catch: each of these lines breaks one of them (a screen's,
// or the style the shipped files keep to).
TEST(TaskFiles, RulesCatchBrokenLines) {
  struct Case {
    int type;
    std::string carried;
  };
  const std::vector<Case> cases = {
      {1, "1##a#b#c#cm#cm#cm#kruznice#usecka#kruznice"},            // first step not the side
      {2, "2##b#alfa#c#cm#°#cm#usecka#poloprimka#kruznice"},        // names in the wrong slots
      {3, "5##a#beta#gama#cm#°#°#usecka#kruznice#poloprimka"},      // a circle for an angle
      {2, "3##a#beta#c#cm#cm#cm#usecka#poloprimka#kruznice"},       // angle with unit cm
      {4, "01##a#vb#beta#cm#cm#°#usecka##rovnobezka##poloprimka"},  // height of another side
      {4, "01##a#va#alfa#cm#cm#°#usecka##rovnobezka##poloprimka"},  // angle opposite the side
      {5, "09##a#b#tb#cm#cm#cm#usecka##kruznice#tb#kruznice#b"},    // circle of the base side
      {7, "19##b#a#va#cm#cm#cm#usecka##rovnobezka##kruznice#b"},    // sides swapped
      {9, "01#ABC#a#b#e#cm#cm#cm#sus#c#cm#kruznice#KC#d#cm#kruznice#KA"},    // SSS row for SUS
      {9, "01#ABC#a#b#beta#cm#cm#°#sus#c#cm#kruznice#KB#d#cm#kruznice#KA"},  // BD is not c
      {9, "02#ABC#a#b#beta#cm#cm#°#sus#c#cm#kruznice#KC#alfa#°#poloprimka#AXAC"},  // diagonal
      {11, "01#ABC#a#b#beta#cm#cm#°#sus#vb##rovnobezka#vb#c#cm#kruznice#KC"},      // wrong parallel
      {11, "05#BCD#b#c#gama#cm#cm#°#sus#vc##rovnobezka##d#cm#kruznice#KD"},        // empty choice
      {12, "04#######b#kolmice#C#prusecik#C#stred#k#kruznice"},            // pick of B named C
      {16, "06#######C#stred#b#kolmice#A#kolmice#D#prusecik#k#kruznice"},  // circle row A right
      {17, "09#######AS#primka#B1#prusecik#B2#prusecik#S2#stred#S1#stred#l1#kruznice"},
      {18, "01#######b#rovnobezka#A1#prusecik#A2#prusecik#t1#rovnobezka#t2#rovnobezka"},
      {20, "03#x######B#stred#l#kruznice#T1#prusecik"},  // a field the screen ignores
  };
  for (const Case& c : cases) {
    std::vector<Fields> file = {SplitFields(c.carried)};
    EXPECT_FALSE(CheckLine(c.type, file, 1).empty()) << c.carried;
  }
}

// What the reader makes of a damaged file: nothing to play, so the setup screen refuses to start.
TEST(TaskFiles, ADamagedFileHoldsNoPlayableTask) {
  test_support::TempDir dir;
  for (int type = 1; type <= 20; ++type) {
    const std::string path = dir / tools_test::TwoDigits(type) + ".dat";
    const std::string first = tools_test::ReadShipped(tools_test::TwoDigits(type) + ".dat")[0];
    const std::string otherType = tools_test::ReadShipped(type == 1 ? "02.dat" : "01.dat")[0];
    const std::vector<std::pair<std::string, std::vector<std::string>>> damaged = {
        {"empty file", {}},
        {"garbage", {test_support::StrideLine("ahoj svete"), "\x01\x02\xff"}},
        {"truncated line", {test_support::StrideLine(first.substr(0, first.size() / 2))}},
        {"code only", {test_support::StrideLine(first.substr(0, first.find('#')))}},
        {"line of another type", {test_support::StrideLine(otherType)}},
    };
    for (const auto& [what, lines] : damaged) {
      test_support::WriteDataFile(path, lines);
      EXPECT_EQ(workspace::CountPlayableTasks(path, type, tools_test::ScreenTaskRule), 0)
          << "type " << type << ": " << what;
    }
    // One good line among them is played alone.
    test_support::WriteDataFile(
        path, {test_support::StrideLine("garbage"), test_support::StrideLine(first)});
    EXPECT_EQ(workspace::CountPlayableTasks(path, type, tools_test::ScreenTaskRule),
              type == 10 ? 0 : 1)
        << "type " << type;
    EXPECT_EQ(workspace::CountPlayableTasks(dir / "missing.dat", type, tools_test::ScreenTaskRule),
              0);
  }
}

TEST(TaskFiles, ParallelogramRulesCatchBrokenLines) {
  std::vector<Fields> file = ReadTaskFile(10);
  ASSERT_EQ(file.size(), 60u);
  const std::vector<std::pair<int, std::string>> breaks = {
      {2, "02#ABC#b#c#e#cm#cm#cm#sss#bod#AC#poloprimka#BS#bod#D"},     // order b, c
      {5, "05#ABC#a#b#e#cm#cm#cm#sss#bod#AC#poloprimka#BS#bod#D"},     // CDA finds no line
      {17, "17#ABS#a#e#f#cm#cm#cm#sss#bod#S#poloprimka#AS#bod#C"},     // second image left out
      {25, "25#DAB#a#b#alfa#cm#cm#°#sus#bod#BD#poloprimka#AS#bod#C"},  // centre named BD
      {41, "41#ABC#a#b#beta#cm#cm#°#sss#bod#AC#poloprimka#BS#bod#D"},  // SSS for an angle
  };
  for (const auto& [line, carried] : breaks) {
    std::vector<Fields> broken = file;
    broken[static_cast<std::size_t>(line - 1)] = SplitFields(carried);
    EXPECT_FALSE(parallelogram::CheckParallelogramLine(broken, line).empty()) << carried;
  }
  std::vector<Fields> moved = file;
  std::swap(moved[0], moved[24]);
  EXPECT_FALSE(parallelogram::CheckParallelogramLine(moved, 25).empty()) << "code 01 on line 25";
}

}  // namespace
