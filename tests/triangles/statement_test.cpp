// The task statement on both screens: each name in its font (Greek letters in "Symbol"), the
// subscripts of heights and medians beside their letters, the values with their units, and each
// label at its gap after the one before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>

#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "platform/text_render.h"
#include "tests/support/label_ink.h"
#include "tests/triangles/triangle_fixture.h"

namespace triangles_test {
namespace {

struct Name {
  const char* caption;
  bool symbol;  // "Symbol" rather than "MS Sans Serif"
  bool italic;
};

struct StatementCase {
  int type;
  const char* task;
  std::array<Name, 3> names;              // labels 0, 2 and 4
  std::array<int, 4> gaps;                // before labels 1, 2, 3 and 5
  std::array<const char*, 2> subscripts;  // labels 7 and 8; nullptr when hidden
  std::array<int, 2> subscriptOffsets;    // from the left edge of labels 2 and 4
};

void PrintTo(const StatementCase& c, std::ostream* os) {
  *os << "type " << c.type << ", task " << c.task;
}

using test_support::InkOf;

class Statement : public TriangleTest, public ::testing::WithParamInterface<StatementCase> {};

TEST_P(Statement, ShowsNamesValuesAndSubscripts) {
  const StatementCase& c = GetParam();
  platform::SeedRandom(12);
  triangles::TriangleForm& form = OpenScreen(c.type);
  for (const kernel::TaskRecord& task : LoadedTasks(form)) {
    if (task.TaskCode == c.task) KeepOnlyTask(form, task);
  }
  form.PicTop_Click(2);
  const kernel::TaskRecord& task = kernel::TaskTable(form.CurrentTask);
  ASSERT_EQ(task.TaskCode, c.task);
  auto& l = form.lblZadani;
  for (std::size_t k = 0; k < 3; ++k) {
    platform::Label& name = l[static_cast<int>(2 * k)];
    SCOPED_TRACE("name " + std::to_string(k));
    EXPECT_EQ(name.Caption(), c.names[k].caption);
    EXPECT_EQ(name.TextFont().Name, c.names[k].symbol ? "Symbol" : "MS Sans Serif");
    EXPECT_EQ(name.TextFont().Italic, c.names[k].italic);
    const std::string& unit = k == 0 ? task.Item6 : (k == 1 ? task.Item7 : task.Item8);
    const int value = static_cast<int>(form.Example.GivenValue[k]);
    // Czech writes a degree sign right after the digits.
    const std::string space = unit == "°" ? "" : " ";
    EXPECT_EQ(l[static_cast<int>(2 * k + 1)].Caption(),
              "=  " + std::to_string(value) + space + unit + (k < 2 ? ", " : ""));
  }
  // A value follows the subscript of its height or median, when there is one.
  const std::array<std::pair<int, int>, 4> follows = {
      {{1, 0}, {2, 1}, {3, c.subscripts[0] ? 7 : 2}, {5, c.subscripts[1] ? 8 : 4}}};
  for (std::size_t g = 0; g < 4; ++g) {
    const auto [label, neighbour] = follows[g];
    EXPECT_EQ(l[label].Left, l[neighbour].Left + l[neighbour].Width + c.gaps[g])
        << "label " << label;
  }
  if (c.type > 3) {
    EXPECT_FALSE(l[6].Visible());
    for (std::size_t s = 0; s < 2; ++s) {
      platform::Label& subscript = l[static_cast<int>(7 + s)];
      SCOPED_TRACE("subscript " + std::to_string(7 + s));
      EXPECT_EQ(subscript.Visible(), c.subscripts[s] != nullptr);
      if (c.subscripts[s] == nullptr) continue;
      EXPECT_EQ(subscript.Caption(), c.subscripts[s]);
      const platform::Label& letter = l[static_cast<int>(2 + 2 * s)];
      EXPECT_EQ(subscript.Left, letter.Left + c.subscriptOffsets[s]);
      // Small and lowered beside its letter, and clear of the value's "=".
      EXPECT_LT(subscript.TextFont().Size, letter.TextFont().Size);
      EXPECT_GT(InkOf(subscript).Bottom, InkOf(letter).Bottom);
      EXPECT_GT(InkOf(subscript).Left, InkOf(letter).Left);
      EXPECT_GT(InkOf(l[static_cast<int>(3 + 2 * s)]).Left, InkOf(subscript).Right + 1);
    }
  }
}

constexpr Name Latin(const char* caption) {
  return {caption, false, true};
}
constexpr Name Greek(const char* caption, bool italic = false) {
  return {caption, true, italic};
}

INSTANTIATE_TEST_SUITE_P(
    Table, Statement,
    ::testing::Values(
        StatementCase{1, "1", {Latin("a"), Latin("b"), Latin("c")}, {2, 2, 2, 2}, {}, {}},
        StatementCase{2, "2", {Greek("a", true), Latin("b"), Latin("c")}, {4, 2, 2, 2}, {}, {}},
        StatementCase{2, "3", {Latin("a"), Greek("b"), Latin("c")}, {2, 2, 4, 2}, {}, {}},
        StatementCase{2, "4", {Latin("a"), Latin("b"), Greek("g")}, {2, 2, 2, 4}, {}, {}},
        StatementCase{3, "5", {Latin("a"), Greek("b"), Greek("g")}, {2, 2, 5, 5}, {}, {}},
        StatementCase{3, "6", {Greek("a"), Latin("b"), Greek("g")}, {4, 2, 2, 5}, {}, {}},
        StatementCase{3, "7", {Greek("a"), Greek("b"), Latin("c")}, {4, 2, 4, 5}, {}, {}},
        StatementCase{
            4, "01", {Latin("a"), Latin("v"), Greek("b")}, {2, 2, 6, 4}, {"a", nullptr}, {8, 0}},
        StatementCase{
            6, "13", {Latin("a"), Latin("t"), Greek("b")}, {2, 2, 6, 4}, {"a", nullptr}, {5, 0}},
        StatementCase{
            7, "19", {Latin("a"), Latin("b"), Latin("v")}, {2, 2, 2, 6}, {nullptr, "a"}, {0, 8}},
        StatementCase{
            5, "07", {Latin("a"), Latin("b"), Latin("t")}, {2, 2, 2, 6}, {nullptr, "a"}, {0, 5}},
        StatementCase{
            8, "25", {Latin("a"), Latin("v"), Latin("t")}, {2, 2, 6, 6}, {"a", "a"}, {8, 5}}));

}  // namespace
}  // namespace triangles_test
