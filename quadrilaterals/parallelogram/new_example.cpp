// A new example: a random task, its given values and statement, and the plain sample figure;
// and the marking of the given elements on it.
#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "platform/random.h"
#include "quadrilaterals/parallelogram/prompts.h"
#include "quadrilaterals/parallelogram/rovno_form.h"
#include "workspace/statement_value.h"
#include "workspace/task_file_reader.h"

namespace parallelogram {
namespace {

// The Greek letter that "Symbol" shows for an angle name of the task file.
const char* GreekLetter(const std::string& name) {
  static const std::pair<const char*, const char*> kLetters[] = {
      {"alfa", "a"}, {"beta", "b"}, {"gama", "g"}, {"delt", "d"}, {"epsi", "e"}, {"omeg", "w"}};
  for (const auto& [angle, letter] : kLetters) {
    if (name == angle) return letter;
  }
  return nullptr;
}

}  // namespace

void RovnoForm::NewExample() {
  platform::Randomize();
  const int drawn = platform::Int(TaskCount * platform::Rnd() + 1.0f);
  StartExample(static_cast<std::int16_t>(workspace::PlayableTaskFrom(drawn, TaskCount)));
}

void RovnoForm::StartExample(std::int16_t task) {
  Example = {};
  Pic.Enabled = true;
  for (int i = 1; i <= 4; ++i) kernel::StepLog(i) = {};
  CurrentTask = task;
  if (const auto values = DrawGivenValues(Task().TaskCode, Pic.Image())) {
    for (std::size_t k = 0; k < 3; ++k) GivenValue[k] = static_cast<float>((*values)[k]);
  }
  WriteStatement();
  DrawSampleFigure(SamplePic.Image());
  CurrentTaskRecord = Task();
  // The screen's load sets StepNumber only after this: the example begins at step 1 either way.
  SaveStepStart(1);
}

void RovnoForm::WriteStatement() {
  const kernel::TaskRecord& t = Task();
  auto follow = [this](int label) { lblZadani[label].Follow(lblZadani[label - 1], 2); };
  auto setFont = [](platform::Label& label, const char* name, bool italic) {
    platform::Font font = label.TextFont();
    font.Name = name;
    font.Italic = italic;
    label.SetFont(font);
  };
  setFont(lblZadani[0], "MS Sans Serif", lblZadani[0].TextFont().Italic);
  lblZadani[0].SetCaption(t.Item3);
  follow(1);
  lblZadani[1].SetCaption(workspace::StatementValue(GivenValue[0], t.Item6, false));
  follow(2);
  setFont(lblZadani[2], "MS Sans Serif", lblZadani[2].TextFont().Italic);
  lblZadani[2].SetCaption(t.Item4);
  follow(3);
  lblZadani[3].SetCaption(workspace::StatementValue(GivenValue[1], t.Item7, false));
  if (const char* letter = GreekLetter(t.Item5)) {
    setFont(lblZadani[4], "Symbol", false);
    lblZadani[4].SetCaption(letter);
  } else {
    setFont(lblZadani[4], "MS Sans Serif", true);
    lblZadani[4].SetCaption(t.Item5);
  }
  follow(5);
  lblZadani[5].SetCaption(workspace::StatementValue(GivenValue[2], t.Item8, true));
}

void RovnoForm::SampleMouseDown(const platform::MouseArgs& press) {
  HideList();
  ToggleElement(SamplePic.Image(), Example.Marked, press.X, press.Y);
  if (kernel::ConstructionStarted) return;
  bool anyMarked = false;
  for (bool m : Example.Marked) anyMarked = anyMarked || m;
  SetToolButton(1, kTrianglePicture, anyMarked);
}

}  // namespace parallelogram
