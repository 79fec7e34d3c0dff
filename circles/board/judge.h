#pragma once
// The board's judge: what an object the pupil drew or picked is worth at a step of the script.
// It is a pure function of the construction, the step's rule and the drawing, and returns its
// verdict: what to register, what to charge, where the step goes and what the tools become. The
// screen carries the verdict out.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "circles/board/free_line.h"
#include "circles/script/figure.h"
#include "circles/script/script.h"
#include "kernel/board_point.h"
#include "kernel/construction_records.h"

namespace circles {

using Pair = std::array<kernel::BoardPoint, 2>;

// What the step holds besides the construction.
struct StepContext {
  const kernel::TaskRecord* Task = nullptr;
  int Step = 1;
  bool WrongChoice = false;  // the step's button or row was charged
  std::string Centre{};      // the centre chosen for a circle
  std::string LineTo{};      // the point the chosen line is to reach from A
  std::string PickName{};    // the name of the intersection to be picked
  Pair Candidates{kernel::NoPoint, kernel::NoPoint};  // left by the step before for a pick
  Pair Midpoints{kernel::NoPoint, kernel::NoPoint};   // expected by a midpoint pick
  kernel::ConstructionObject Reference{};  // the line a perpendicular or parallel refers to
};

// The pupil's object: a released line, a circle from its centre, a press.
struct Drawing {
  const char* Kind = "";        // the kind a line or circle is registered as
  FreeLine Line{};              // a released straight line
  kernel::BoardPoint Anchor{};  // the line's first point, the circle's centre
  kernel::BoardPoint At{};      // the release or the press
};

// An object the verdict registers.
struct Placed {
  std::string Kind{};
  std::string Name{};             // "" keeps the name the choice gave the first free entry
  kernel::BoardPoint P1{}, P2{};  // the ends; the centre and the radius handle; the point
  std::string OnLine{};           // a point's mark lies along this line
};

struct Charged {
  std::int16_t Code = 0;
  int Points = 0;  // 0: the points of the code
  bool operator==(const Charged&) const = default;
};

struct Verdict {
  std::vector<Placed> Registered{};
  std::vector<Charged> Charges{};
  int StepAfter = 0;
  script::Outcome Then{};
  std::optional<Pair> Candidates{};  // left for the pick that follows
  std::optional<Pair> Midpoints{};   // left for the midpoint picks that follow
  std::vector<int> Done{};           // task steps marked done
};

Verdict Judge(const script::Rule& rule, const Figure& figure, const StepContext& step,
              const Drawing& drawing);

}  // namespace circles
