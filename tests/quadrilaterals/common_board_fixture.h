#pragma once
// A starting triangle built on either screen, ready for its loci to be pressed on the board.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "kernel/construction_tables.h"
#include "platform/random.h"
#include "shell/data_files.h"
#include "shell/state.h"
#include "tests/quadrilaterals/common_pupil.h"

namespace quadrilaterals_test {

class Board : public QuadrilateralTest {
 protected:
  // The task's starting triangle built, ready for the loci: the given values drawn with the
  // seed, or these.
  Pupil& Start(int type, const std::string& code,
               std::optional<quadrilaterals::GivenValues> values = std::nullopt,
               std::uint32_t seed = 5) {
    form_ = &Open(type);
    // The screen stays loaded between starts: its whole task file again, for any code.
    form_->LoadTaskFile(shell::DataDir + shell::TaskFileName(type));
    for (const kernel::TaskRecord& task : LoadedTasks(*form_)) {
      if (task.TaskCode != code) continue;
      platform::SeedRandom(seed);
      StartTask(*form_, task);
      if (values) form_->Example.GivenValue = *values;
      pupil_ = std::make_unique<Pupil>(*form_);
      pupil_->BuildTriangle();
      return *pupil_;
    }
    ADD_FAILURE() << "no task " << code;
    return *pupil_;
  }
  void Press(kernel::BoardPoint p) { form_->BoardMouseDown({platform::kLeftButton, 0, p.X, p.Y}); }
  void Release(kernel::BoardPoint p) { form_->BoardMouseUp({platform::kLeftButton, 0, p.X, p.Y}); }
  // A named point record of two points, as a short segment would leave.
  static void AddPointRecord(kernel::BoardPoint first, kernel::BoardPoint second) {
    kernel::PointRecord& r = kernel::PointTable(++kernel::PointCount);
    r = {};
    r.X1 = first.X, r.Y1 = first.Y, r.X2 = second.X, r.Y2 = second.Y;
  }
  const kernel::ConstructionObject& LastObject() const {
    return kernel::ObjectTable(kernel::ObjectCount);
  }
  // The point `along` pixels from a vertex in the direction of the entry `row` and `below` pixels
  // lower.
  kernel::BoardPoint Along(int row, const char* vertex, int along, int below = 0) const {
    const kernel::ConstructionObject& side = kernel::ObjectTable(row);
    const double length = std::hypot(side.X2 - side.X1, side.Y2 - side.Y1);
    const kernel::BoardPoint v = pupil_->PointOf(vertex);
    return {v.X + static_cast<int>(std::lround(along * (side.X2 - side.X1) / length)),
            v.Y + below + static_cast<int>(std::lround(along * (side.Y2 - side.Y1) / length))};
  }

  quadrilaterals::QuadrilateralForm* form_ = nullptr;
  std::unique_ptr<Pupil> pupil_;
};

}  // namespace quadrilaterals_test
