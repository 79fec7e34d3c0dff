// A new example: a random task, its given values and statement, and the plain sample figure.
#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "triangles/given_values.h"
#include "triangles/sample_figure.h"
#include "triangles/statement.h"
#include "triangles/triangle_form.h"

namespace triangles {

void TriangleForm::NewExample() {
  ++ExampleSerial;
  Example = {};
  Pic.Enabled = true;
  // Nothing of the previous example may judge this one: its steps and flags go.
  for (int i = 1; i <= kernel::TaskTable.kLastIndex; ++i) {
    for (auto& step : kernel::TaskTable(i).Steps) step.Done = false;
  }
  for (int i = 1; i <= kernel::StepLog.kLastIndex; ++i) kernel::StepLog(i) = {};

  platform::Randomize();
  CurrentTask = static_cast<std::int16_t>(platform::Int(TaskCount * platform::Rnd() + 1));
  if (const auto values = DrawGivenValues(screen_, Task().TaskCode)) {
    for (std::size_t k = 0; k < 3; ++k) Example.GivenValue[k] = static_cast<float>((*values)[k]);
    WriteStatement(*values);
  }
  DrawSampleFigure(SamplePic.Image(), screen_);
  BeginStep(1);
}

void TriangleForm::WriteStatement(const std::array<int, 3>& values) {
  const auto statement = ComposeStatement(screen_, Task(), values);
  if (!statement) return;
  for (int i = 0; i <= lblZadani.UBound(); ++i) {
    const StatementLabel& wanted = statement->Labels[static_cast<std::size_t>(i)];
    platform::Label& label = lblZadani[i];
    if (wanted.TextFont) {
      platform::Font font = *wanted.TextFont;
      font.Size = label.TextFont().Size;
      label.SetFont(font);
    }
    if (wanted.Caption) label.SetCaption(*wanted.Caption);
    if (wanted.Shown) label.SetVisible(*wanted.Shown);
  }
  // Each label of a row follows its left neighbour with the shape's gap.
  static constexpr std::array<std::pair<int, int>, 4> kFollows = {{{1, 0}, {2, 1}, {3, 2}, {5, 4}}};
  for (std::size_t g = 0; g < kFollows.size(); ++g) {
    const auto [label, neighbour] = kFollows[g];
    lblZadani[label].Left =
        lblZadani[neighbour].Left + lblZadani[neighbour].Width + statement->Gaps[g];
  }
  // Subscripts stand right after the letter of their height or median.
  for (const auto& [subscript, letter] : {std::pair{7, 2}, std::pair{8, 4}}) {
    if (!lblZadani.Has(subscript) || !lblZadani[subscript].Visible()) continue;
    if (const auto offset = SubscriptOffset(lblZadani[letter].Caption())) {
      lblZadani[subscript].Left = lblZadani[letter].Left + *offset;
    }
  }
}

void TriangleForm::SampleMouseDown(const platform::MouseArgs& press) {
  HideList();
  ToggleGivenMark(SamplePic.Image(), screen_, Example.Marked, press.X, press.Y);
  if (kernel::ConstructionStarted) return;
  bool anyMarked = false;
  for (bool m : Example.Marked) anyMarked = anyMarked || m;
  SetToolButton(1, 1, anyMarked);
}

}  // namespace triangles
