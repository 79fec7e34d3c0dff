#include "tests/window/text_size.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/label.h"
#include "platform/text_box.h"
#include "tests/window/drawn_text.h"

namespace window_test {
namespace {

// The lines of one text share a size in which each of them is drawn.
void ExpectOneSize(const std::string& what, const std::vector<ShownText>& lines, double scale) {
  std::vector<int> common;
  bool first = true;
  std::string seen;
  for (const ShownText& line : lines) {
    if (line.text.find_first_not_of(' ') == std::string::npos) continue;
    const std::vector<int> sizes = SizesDrawn(line, scale);
    seen += "  \"" + line.text + "\":";
    for (int s : sizes) seen += " " + std::to_string(s);
    seen += "\n";
    if (first) {
      common = sizes;
      first = false;
      continue;
    }
    std::vector<int> both;
    std::set_intersection(common.begin(), common.end(), sizes.begin(), sizes.end(),
                          std::back_inserter(both));
    common = std::move(both);
  }
  EXPECT_TRUE(first || !common.empty())
      << what << " is not drawn in one size; the sizes, in quarter points below its font at the "
      << "scale, whose letters make each line:\n"
      << seen;
}

// The labels of an exercise screen's statement: its sentence, the figure's name in it and the
// list of the given values are read as one text.
bool OfTheStatement(const platform::Control& c) {
  return c.Name() == "lbl1" || c.Name() == "Label1" || c.Name() == "lblZadani";
}

}  // namespace

void ExpectOneSizePerText(const platform::Form& screen, double scale) {
  // The labels of a list (a control array), by its name and container.
  std::map<std::pair<std::string, const void*>, std::vector<ShownText>> lists;
  std::vector<ShownText> statement;
  for (const auto& c : screen.Controls()) {
    if (!c->ReallyVisible()) continue;
    const auto* label = dynamic_cast<const platform::Label*>(c.get());
    const auto* box = dynamic_cast<const platform::TextBox*>(c.get());
    if (!label && !box) continue;
    const std::vector<ShownText> lines = LinesOf(*c);
    ExpectOneSize(c->Name(), lines, scale);
    if (label && c->Index() >= 0) {
      std::vector<ShownText>& list = lists[{c->Name(), c->Parent()}];
      list.insert(list.end(), lines.begin(), lines.end());
    }
    if (label && OfTheStatement(*c)) statement.insert(statement.end(), lines.begin(), lines.end());
  }
  for (const auto& [list, lines] : lists) ExpectOneSize("the list " + list.first, lines, scale);
  ExpectOneSize("the statement", statement, scale);
}

}  // namespace window_test
