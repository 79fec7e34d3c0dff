/*
 * Lists the ways through the nine constructions and works a way's intended construction up to a
 * chosen step. AtStep counts steps through the pupil's BeforeChoose hook, which counts one only
 * when the object count or step number has changed since its last call. Once the k-th step is
 * reached it hands the pupil to `then` and leaves the worked example by throwing a local Stop
 * type.
 */
#include "tests/circles/ways.h"

#include "kernel/construction_tables.h"

namespace circles_test {

void PrintTo(const Way& way, std::ostream* os) {
  *os << "code " << way.Code << (way.AxisAtOnce ? ", axis at once" : "");
}

std::string Id(const Way& way) {
  return "code" + std::to_string(way.Code) + (way.AxisAtOnce ? "-axis" : "");
}

const std::vector<Way>& AllWays() {
  static const std::vector<Way> kWays = {{1, false}, {2, false}, {3, false}, {4, false},
                                         {5, false}, {5, true},  {6, false}, {6, true},
                                         {7, false}, {8, false}, {9, false}};
  return kWays;
}

bool AtStep(circles::TecnyForm& form, const Way& way, std::size_t k,
            const std::function<void()>& start, const std::function<void(Pupil&)>& then) {
  start();
  Pupil pupil(form);
  std::size_t seen = 0;
  int objects = -1;
  float step = 0;
  bool reached = false;
  struct Stop {};
  auto reach = [&] {
    reached = true;
    // Cleared before `then` runs, so the caller's own choices neither count as steps nor call
    // reach a second time.
    pupil.BeforeChoose = nullptr;
    then(pupil);
    // Unwinds out of WorkExample, so the pupil does nothing past the reached step; only Stop is
    // caught below.
    throw Stop{};
  };
  // A step begins where the construction has changed since the last press of a tool.
  pupil.BeforeChoose = [&] {
    if (kernel::ObjectCount == objects && form.StepNumber == step) return;
    objects = kernel::ObjectCount;
    step = form.StepNumber;
    if (++seen == k) reach();
  };
  try {
    pupil.WorkExample(way.AxisAtOnce);
    // A WorkExample that returns normally has finished the construction, which counts as one step
    // more, so k equal to the step count plus one reaches the finished board.
    if (++seen == k) reach();
  } catch (const Stop&) {
  }
  return reached;
}

}  // namespace circles_test
