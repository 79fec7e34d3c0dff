// Task files of every exercise screen: read, judged by the screen's rules and loaded.
#include "circles/tasks/task_file.h"
#include "quadrilaterals/common/task_file.h"
#include "quadrilaterals/parallelogram/task_file.h"
#include "tests/fuzz/fuzz_input.h"
#include "triangles/task_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("01.dat", data, size);
  // Types 1 to 3 are read as the first triangle screen and 4 to 8 as the second.
  for (int type = 1; type <= 8; ++type) {
    triangles::LoadTriangleTasks(
        path, type,
        type <= 3 ? triangles::TriangleScreen::First : triangles::TriangleScreen::Second);
  }
  quadrilaterals::LoadQuadrilateralTasks(path, 9);
  quadrilaterals::LoadQuadrilateralTasks(path, 11);
  parallelogram::LoadParallelogramTasks(path);
  // Every loader reads the same written file, so each screen's rules judge identical bytes in one
  // run.
  for (int type = 12; type <= 20; ++type) circles::LoadTaskFile(path, type);
  return 0;
}
