// A new example: a random task, its given values and statement, and the plain sample figure.
#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "triangles/given_values.h"
#include "triangles/sample_figure.h"
#include "triangles/statement.h"
#include "triangles/triangle_form.h"
#include "workspace/sample_figure.h"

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
  // Each label of a row follows its left neighbour with the shape's gap; a value follows the
  // subscript of its height or median, which stands right after the letter in a smaller font.
  const auto follow = [&](int label, int neighbour, int gap) {
    lblZadani[label].Follow(lblZadani[neighbour], gap);
  };
  const auto subscriptOf = [&](int subscript, int letter) {
    if (!lblZadani.Has(subscript) || !lblZadani[subscript].Visible()) return letter;
    platform::Label& small = lblZadani[subscript];
    platform::Font font = small.TextFont();
    font.Size = lblZadani[letter].TextFont().Size * workspace::kSubscriptScale;
    small.SetFont(font);
    if (const auto offset = SubscriptOffset(lblZadani[letter].Caption())) {
      small.Attach(lblZadani[letter], *offset);
    }
    return subscript;
  };
  follow(1, 0, statement->Gaps[0]);
  follow(2, 1, statement->Gaps[1]);
  follow(3, subscriptOf(7, 2), statement->Gaps[2]);
  follow(5, subscriptOf(8, 4), statement->Gaps[3]);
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
