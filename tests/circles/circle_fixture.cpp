#include "tests/circles/circle_fixture.h"

#include "circles/tasks/task_code.h"
#include "circles/tasks/task_file.h"
#include "kernel/construction_tables.h"
#include "platform/numeric.h"

namespace circles_test {

std::vector<std::pair<int, int>> GivenClicks(int code) {
  switch (code) {
    case 1:
    case 2:
      return {{205, 86}, {code == 1 ? 91 : 121, 50}};
    case 3:
      return {{150, 90}, {80, 40}};
    case 4:
      return {{50, 150}, {150, 50}};
    case 5:
      return {{20, 90}, {165, 37}};
    case 6:
      return {{20, 145}, {120, 117}};
    case 7:
      return {{150, 150}, {30, 50}, {30, 150}};
    case 8:
      return {{150, 150}, {20, 150}, {100, 131}};
    case 9:
      return {{220, 90}, {130, 40}, {130, 0}};
    default:
      return {};
  }
}

circles::TecnyForm& CircleTest::OpenScreen(int exerciseType, int examples) {
  return ExerciseTest::OpenScreen<circles::TecnyForm>(exerciseType, examples);
}

void CircleTest::StartExample(circles::TecnyForm& form, int code) {
  // The shipped type whose one task has the code.
  static const int kTypeOfCode[] = {0, 18, 19, 20, 12, 13, 16, 14, 15, 17};
  circles::LoadTaskFile(dataDir_ + platform::Format00(kTypeOfCode[code]) + ".dat",
                        kTypeOfCode[code]);
  form.TaskCount = 1;
  form.PicTop_Click(2);
}

void CircleTest::MarkGivensAndClose(circles::TecnyForm& form) {
  for (auto [x, y] : GivenClicks(form.Code())) form.SampleMouseDown(At(x, y));
  form.CloseMarkingPanel();
}

platform::MouseArgs At(int x, int y) {
  return {platform::kLeftButton, 0, x, y};
}
platform::MouseArgs At(const kernel::BoardPoint& p) {
  return At(p.X, p.Y);
}

}  // namespace circles_test
