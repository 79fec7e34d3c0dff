#pragma once
// The records of a construction: its objects, named points, task lines and chosen steps.
#include <array>
#include <cstdint>
#include <string>

#include "kernel/board_point.h"

namespace kernel {

// The kinds of construction objects, as stored in ConstructionObject::Kind.
namespace ObjectKind {
inline constexpr const char* Point = "bod";
inline constexpr const char* Segment = "usecka";
inline constexpr const char* Ray = "poloprimka";
inline constexpr const char* Line = "primka";
inline constexpr const char* Circle = "kruznice";
inline constexpr const char* Perpendicular = "kolmice";
inline constexpr const char* Parallel = "rovnobezka";
}  // namespace ObjectKind

// One registered object. A default record is a cleared one (Label4 reads "0").
struct ConstructionObject {
  std::string Kind;
  std::int32_t X1 = 0, Y1 = 0;
  std::string Name1, Label1;
  std::int32_t X2 = 0, Y2 = 0;
  std::string Name2, Label2;
  std::int32_t X3 = 0, Y3 = 0;
  std::string Name3, Label3;
  std::int32_t X4 = 0, Y4 = 0;
  std::string Name4, Label4 = "0";
  float Value = 0.0f;
  float Radius = 0.0f;
  float Angle = 0.0f;  // direction in radians, counter-clockwise on screen, 0 to 2 pi
  std::string Text;    // of a point: the line it lies on
  bool EndTicks = false;
  // Of a line drawn new: the direction it was drawn in (its second point less its first, as
  // drawn), which pushing the second point out to the frame may turn a little; else (0, 0).
  double DrawnDX = 0.0, DrawnDY = 0.0;
  bool operator==(const ConstructionObject&) const = default;
};

// The first and second stored points of an object (ends, origin and direction point, centre).
inline BoardPoint FirstPoint(const ConstructionObject& o) {
  return {o.X1, o.Y1};
}
inline BoardPoint SecondPoint(const ConstructionObject& o) {
  return {o.X2, o.Y2};
}

// The named points of one drawn object: ends, origin, centre or the point itself, and a midpoint.
struct PointRecord {
  std::int32_t X1 = 0, Y1 = 0;
  std::int32_t X2 = 0, Y2 = 0;
  std::int32_t X3 = 0, Y3 = 0;
  std::string Name1, Name2, Name3;
  // How many of the points, from the first, are points of the figure that a press may snap to:
  // a ray's or line's second point lies pushed out on the frame, a circle holds its centre only.
  int FigurePoints = 3;
  bool operator==(const PointRecord&) const = default;
};

struct TaskStep {
  std::string Item1, Item2, Item3, Item4;
  bool Done = false;
};

// One line of a task file; what the fields mean is up to the screen that reads it.
struct TaskRecord {
  std::string TaskCode;
  std::string Item1, Item2, Item3, Item4, Item5, Item6, Item7, Item8, Item9, Item10, Item11;
  std::array<TaskStep, 8> Steps{};
};

struct StepLogEntry {
  std::int16_t Step = 0;
  std::string Kind1, Name1, Kind2, Name2, Kind3, Name3;
};

}  // namespace kernel
