// The circle and tangent screen written down gesture by gesture (screen_trace.h) for every way
// through the constructions: the intended construction and its check, every tool button and list
// row at every step of it, the step back after every step, and the wrong actions of
// wrong_cases.cpp. The traces are kept in tests/circles/golden/; a change of what the screen does
// shows as a difference from them. After a change meant to alter it, rewrite them with
// RYSENKA_GOLDEN=write and review the difference before committing it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/random.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/screen_trace.h"
#include "tests/circles/ways.h"
#include "tests/circles/wrong_cases.h"

namespace circles_test {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The trace against tests/circles/golden/<name>.txt, or written there with RYSENKA_GOLDEN=write.
void ExpectGolden(const std::string& name, const std::string& trace) {
  const std::filesystem::path golden = std::filesystem::path(CIRCLES_GOLDEN_DIR) / (name + ".txt");
  const char* mode = std::getenv("RYSENKA_GOLDEN");
  if (mode != nullptr && std::string(mode) == "write") {
    std::filesystem::create_directories(golden.parent_path());
    std::ofstream(golden, std::ios::binary) << trace;
    return;
  }
  const std::string expected = ReadFile(golden.string());
  if (expected == trace) return;
  const std::filesystem::path actual =
      std::filesystem::path(CIRCLES_TEST_OUTPUT_DIR) / "golden" / (name + ".txt");
  std::filesystem::create_directories(actual.parent_path());
  std::ofstream(actual, std::ios::binary) << trace;
  const std::vector<std::string> want = Lines(expected), got = Lines(trace);
  std::size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  ADD_FAILURE() << name << " differs from " << golden << " first at line " << at + 1
                << "\n  golden: " << (at < want.size() ? want[at] : "(end)")
                << "\n  now:    " << (at < got.size() ? got[at] : "(end)")
                << "\nthe whole trace is in " << actual;
}

constexpr std::uint32_t kSeed = 11;

std::string CaseName(const ::testing::TestParamInfo<Way>& way) {
  std::string id = Id(way.param);
  std::replace(id.begin(), id.end(), '-', '_');
  return id;
}

class GoldenRecording : public CircleTest, public ::testing::WithParamInterface<Way> {
 protected:
  circles::TecnyForm& Form() {
    if (form_ == nullptr) form_ = &OpenScreen(12);
    return *form_;
  }
  // The way's construction up to the start of its k-th step, then `then`.
  bool AtStepOfTheWay(std::size_t k, const std::function<void(Pupil&)>& then) {
    circles::TecnyForm& form = Form();
    return AtStep(
        form, GetParam(), k,
        [&] {
          platform::SeedRandom(kSeed);
          StartExample(form, GetParam().Code);
        },
        then);
  }

  circles::TecnyForm* form_ = nullptr;
};

TEST_P(GoldenRecording, IntendedConstruction) {
  circles::TecnyForm& form = Form();
  ScreenTrace trace(form);
  platform::SeedRandom(kSeed);
  StartExample(form, GetParam().Code);
  Pupil pupil(form);
  pupil.Trace = &trace;
  pupil.WorkExample(GetParam().AxisAtOnce);
  form.PicTop_Click(1);
  trace.Note("check");
  ExpectGolden("intended/" + Id(GetParam()), trace.Text());
}

// At the start of every step: each button a pupil can press there, and each row of its list, one
// after the other (a press closes the list and clears the step's charge; the rows' descriptions
// and names follow each other).
TEST_P(GoldenRecording, EveryButtonAndRowAtEveryStep) {
  circles::TecnyForm& form = Form();
  ScreenTrace trace(form);
  for (std::size_t k = 1;; ++k) {
    const bool reached = AtStepOfTheWay(k, [&](Pupil& pupil) {
      std::vector<int> buttons;
      for (int b = 1; b <= 4; ++b) {
        if (form.cmd[b].Enabled && form.cmd[b].Visible()) buttons.push_back(b);
      }
      trace.Heading("step " + std::to_string(k));
      pupil.Trace = &trace;
      for (int b : buttons) {
        pupil.Choose(b);
        const int rows = form.Combo.Visible() ? form.Combo.Height / 20 : 0;
        for (int row = 1; row <= rows; ++row) pupil.Choose(b, row);
      }
    });
    if (!reached) break;
  }
  ExpectGolden("dialogue/" + Id(GetParam()), trace.Text());
}

TEST_P(GoldenRecording, StepBackAfterEveryStep) {
  ScreenTrace trace(Form());
  for (std::size_t k = 2;; ++k) {
    const bool reached = AtStepOfTheWay(k, [&](Pupil& pupil) {
      trace.Heading("back after step " + std::to_string(k - 1));
      pupil.Trace = &trace;
      pupil.Choose(5);
    });
    if (!reached) break;
  }
  ExpectGolden("step_back/" + Id(GetParam()), trace.Text());
}

INSTANTIATE_TEST_SUITE_P(AllWays, GoldenRecording, ::testing::ValuesIn(AllWays()), CaseName);

class GoldenWrongActions : public CircleTest, public ::testing::WithParamInterface<int> {};

TEST_P(GoldenWrongActions, OfTheCode) {
  circles::TecnyForm& form = OpenScreen(12);
  ScreenTrace trace(form);
  for (const WrongCase& c : WrongCases()) {
    if (c.Code != GetParam()) continue;
    platform::SeedRandom(4);
    StartExample(form, c.Code);
    trace.Heading(c.What);
    Pupil pupil(form);
    pupil.Trace = &trace;
    pupil.MarkGivens();
    c.Actions(pupil, form);
    trace.Note("end");
  }
  ExpectGolden("wrong_actions/code" + std::to_string(GetParam()), trace.Text());
}

INSTANTIATE_TEST_SUITE_P(AllCodes, GoldenWrongActions, ::testing::Range(1, 10));

}  // namespace
}  // namespace circles_test
