#pragma once
// The task statement: what the labels lblZadani show for a task and its given values.
#include <array>
#include <optional>
#include <string>

#include "kernel/construction_records.h"
#include "platform/font.h"
#include "triangles/screen_kind.h"

namespace triangles {

// One label of the statement: a caption and font to write (a label without them keeps what it
// shows), and for the subscript labels 6 to 8 whether they are shown.
struct StatementLabel {
  std::optional<std::string> Caption;
  std::optional<platform::Font> TextFont;  // its size is the label's own
  std::optional<bool> Shown;
};

struct Statement {
  std::array<StatementLabel, 9> Labels;
  // Gaps in pixels before labels 1, 2, 3 and 5, from the right edge of the label before them (for
  // 3 and 5 their subscript, when one is shown).
  std::array<int, 4> Gaps{};
};

// The statement of a task, or nothing for a code the screen does not know.
std::optional<Statement> ComposeStatement(TriangleScreen screen, const kernel::TaskRecord& task,
                                          const std::array<int, 3>& values);

// How far right of its letter a subscript stands: 8 after "v", 5 after "t", otherwise it stays.
std::optional<int> SubscriptOffset(const std::string& letter);

}  // namespace triangles
