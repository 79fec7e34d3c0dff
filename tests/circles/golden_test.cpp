// The circle and tangent screen written down gesture by gesture (screen_trace.h) for every task
// code: the intended construction and its check, every tool button and list row at every step of
// it, the step back after every step, and the wrong actions of wrong_cases.cpp. The traces are
// kept in tests/circles/golden/; a change of what the screen does shows as a difference from
// them. After a change meant to alter it, rewrite them with RYSENKA_GOLDEN=write and review the
// difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "tests/circles/circle_fixture.h"
#include "tests/circles/pupil.h"
#include "tests/circles/screen_trace.h"
#include "tests/circles/wrong_cases.h"

namespace circles_test {
namespace {

struct Way {
  int Code;
  bool AxisAtOnce;
};

constexpr Way kWays[] = {{1, false}, {2, false}, {3, false}, {4, false}, {5, false}, {5, true},
                         {6, false}, {6, true},  {7, false}, {8, false}, {9, false}};

std::string Name(const Way& way) {
  return "code " + std::to_string(way.Code) + (way.AxisAtOnce ? " (axis at once)" : "");
}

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
  const std::string golden = std::string(CIRCLES_GOLDEN_DIR) + "/" + name + ".txt";
  const char* mode = std::getenv("RYSENKA_GOLDEN");
  if (mode != nullptr && std::string(mode) == "write") {
    std::ofstream(golden, std::ios::binary) << trace;
    return;
  }
  const std::string expected = ReadFile(golden);
  if (expected == trace) return;
  const std::string actual = std::string(CIRCLES_TEST_OUTPUT_DIR) + "/" + name + ".txt";
  std::ofstream(actual, std::ios::binary) << trace;
  const std::vector<std::string> want = Lines(expected), got = Lines(trace);
  std::size_t at = 0;
  while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
  ADD_FAILURE() << name << " differs from " << golden << " first at line " << at + 1
                << "\n  golden: " << (at < want.size() ? want[at] : "(end)")
                << "\n  now:    " << (at < got.size() ? got[at] : "(end)")
                << "\nthe whole trace is in " << actual;
}

class GoldenRecording : public CircleTest {
 protected:
  static constexpr std::uint32_t kSeed = 11;

  circles::TecnyForm& Form() {
    if (form_ == nullptr) form_ = &OpenScreen(12);
    return *form_;
  }

  // Works the intended construction of the way from a new example up to the start of its k-th
  // step (k from 1; one more than its steps: the finished construction) and there hands the
  // pupil to `then`, which the trace watches from then on. False when the construction has fewer
  // steps.
  bool AtStep(const Way& way, std::size_t k, ScreenTrace& trace,
              const std::function<void(Pupil&)>& then) {
    circles::TecnyForm& form = Form();
    platform::SeedRandom(kSeed);
    StartExample(form, way.Code);
    Pupil pupil(form);
    std::size_t seen = 0;
    int objects = -1;
    float step = 0;
    bool reached = false;
    struct Stop {};
    auto reach = [&] {
      reached = true;
      pupil.BeforeChoose = nullptr;
      pupil.Trace = &trace;
      then(pupil);
      throw Stop{};
    };
    pupil.BeforeChoose = [&] {
      if (kernel::ObjectCount == objects && form.StepNumber == step) return;
      objects = kernel::ObjectCount;
      step = form.StepNumber;
      if (++seen == k) reach();
    };
    try {
      pupil.WorkExample(way.AxisAtOnce);
      if (++seen == k) reach();
    } catch (const Stop&) {
    }
    return reached;
  }

  circles::TecnyForm* form_ = nullptr;
};

TEST_F(GoldenRecording, IntendedConstructions) {
  circles::TecnyForm& form = Form();
  ScreenTrace trace(form);
  for (const Way& way : kWays) {
    platform::SeedRandom(kSeed);
    StartExample(form, way.Code);
    trace.Heading(Name(way));
    Pupil pupil(form);
    pupil.Trace = &trace;
    pupil.WorkExample(way.AxisAtOnce);
    form.PicTop_Click(1);
    trace.Note("check");
  }
  ExpectGolden("intended", trace.Text());
}

TEST_F(GoldenRecording, EveryButtonAndRowAtEveryStep) {
  circles::TecnyForm& form = Form();
  ScreenTrace trace(form);
  for (const Way& way : kWays) {
    for (std::size_t k = 1;; ++k) {
      // The buttons a pupil can press at the start of step k.
      std::vector<int> buttons;
      const bool reached = AtStep(way, k, trace, [&](Pupil&) {
        for (int b = 1; b <= 4; ++b) {
          if (form.cmd[b].Enabled && form.cmd[b].Visible()) buttons.push_back(b);
        }
      });
      if (!reached) break;
      for (int b : buttons) {
        int rows = 0;
        const std::string what =
            Name(way) + " step " + std::to_string(k) + " cmd(" + std::to_string(b) + ")";
        AtStep(way, k, trace, [&](Pupil& pupil) {
          trace.Heading(what);
          pupil.Choose(b);
          if (form.Combo.Visible()) rows = form.Combo.Height / 20;
        });
        for (int row = 1; row <= rows; ++row) {
          AtStep(way, k, trace, [&](Pupil& pupil) {
            trace.Heading(what + " row " + std::to_string(row));
            pupil.Choose(b, row);
          });
        }
      }
    }
  }
  ExpectGolden("dialogue", trace.Text());
}

TEST_F(GoldenRecording, StepBackAfterEveryStep) {
  ScreenTrace trace(Form());
  for (const Way& way : kWays) {
    for (std::size_t k = 2;; ++k) {
      const bool reached = AtStep(way, k, trace, [&](Pupil& pupil) {
        trace.Heading(Name(way) + " back after step " + std::to_string(k - 1));
        pupil.Choose(5);
      });
      if (!reached) break;
    }
  }
  ExpectGolden("step_back", trace.Text());
}

TEST_F(GoldenRecording, WrongActions) {
  circles::TecnyForm& form = Form();
  ScreenTrace trace(form);
  for (const WrongCase& c : WrongCases()) {
    for (std::uint32_t seed : {4u, 8u}) {
      platform::SeedRandom(seed);
      StartExample(form, c.Code);
      trace.Heading("code " + std::to_string(c.Code) + ": " + c.What + ", seed " +
                    std::to_string(seed));
      Pupil pupil(form);
      pupil.Trace = &trace;
      pupil.MarkGivens();
      c.Actions(pupil, form);
      trace.Note("end");
    }
  }
  ExpectGolden("wrong_actions", trace.Text());
}

}  // namespace
}  // namespace circles_test
