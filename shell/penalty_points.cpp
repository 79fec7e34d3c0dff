/*
 * Builds the penalty table once, looks up a code's points by binary search, and writes a number of
 * points as the Czech text that follows a message. PenaltyTable keeps the table in a
 * function-local static that MakeTable fills on first use. PointsOf relies on that table being
 * sorted by Code. PointsText adds the number and takes the word after it from PointsWord.
 */
#include "shell/penalty_points.h"

#include <algorithm>

#include "platform/numeric.h"

namespace shell {

namespace {

// A wrong choice of a tool, candidate or theorem costs 3 points; a wrongly placed or sized
// object, point or typed value 1; a construction not finished at the check all 10.
std::vector<PenaltyRow> MakeTable() {
  std::vector<PenaltyRow> table;
  // Each code is narrowed to int16_t, and every code in one call gets the same points.
  auto add = [&table](std::initializer_list<int> codes, std::int16_t points) {
    for (int code : codes) table.push_back({static_cast<std::int16_t>(code), points});
  };
  // Both ends are included: addRange(7, 16, 1) adds ten codes, 7 through 16, each worth 1 point.
  auto addRange = [&add](int first, int last, std::int16_t points) {
    for (int code = first; code <= last; ++code) add({code}, points);
  };
  add({1, 2, 3}, 3);
  addRange(7, 16, 1);
  add({18, 19, 20, 21}, 3);
  add({22, 23}, 1);
  add({24, 25, 26}, 3);
  addRange(27, 31, 1);
  addRange(32, 44, 3);
  add({45}, 1);
  add({46, 49}, 3);
  addRange(52, 60, 1);
  add({101}, 3);
  add({111}, 1);
  add({112}, 3);
  addRange(113, 120, 1);
  add({123}, 1);
  add({124}, 3);
  addRange(125, 128, 1);
  addRange(130, 132, 1);
  add({133, 134, 135}, 3);
  add({136}, 1);
  add({137}, 3);
  add({138, 139}, 1);
  addRange(202, 212, 1);
  addRange(214, 217, 1);
  add({218}, 3);
  add({219}, 1);
  add({300}, 10);
  add({301}, 1);  // each wrong step of the check
  // PointsOf uses lower_bound, which needs ascending codes, so the rows are sorted whatever order
  // the add calls take.
  std::ranges::sort(table, {}, &PenaltyRow::Code);
  return table;
}

}  // namespace

const std::vector<PenaltyRow>& PenaltyTable() {
  // A function-local static is built on the first call only, and C++ makes that first build safe
  // across threads.
  static const std::vector<PenaltyRow> kTable = MakeTable();
  return kTable;
}

std::int16_t PointsOf(std::int16_t code) {
  const std::vector<PenaltyRow>& table = PenaltyTable();
  const auto row = std::ranges::lower_bound(table, code, {}, &PenaltyRow::Code);
  // lower_bound gives the first row whose Code is not below code. For 17, which has no row, it
  // lands on the row of 18; its Code differs, so the result is 0.
  return row != table.end() && row->Code == code ? row->Points : 0;
}

const char* PointsWord(int points) {
  // 1 gives " bod" and 2 to 4 give " body". Everything else, including 0 and negative counts,
  // gives " bodů".
  if (points == 1) return " bod";
  if (points >= 2 && points <= 4) return " body";
  return " bodů";
}

std::string PointsText(int points, PointsForm form) {
  switch (form) {
    case PointsForm::Spaced:
      return " - " + std::to_string(points) + PointsWord(points);
    case PointsForm::Classic:
      return "  -" + platform::Str(points) + PointsWord(points);
    case PointsForm::Usual:
      // Usual leaves the switch, and so does any value outside the enum, so both get the default
      // layout: PointsText(3) gives "  -3 body".
      break;
  }
  return "  -" + std::to_string(points) + PointsWord(points);
}

}  // namespace shell
