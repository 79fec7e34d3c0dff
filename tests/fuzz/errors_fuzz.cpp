// Errors.dat: the start-up check, then wrong steps logged against it.
#include "shell/penalty.h"
#include "shell/state.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  shell::DataDir = fuzz::Folder();
  shell::LoadErrorsTable(fuzz::WriteInput("Errors.dat", data, size));
  shell::ResetSeriesScore();
  for (const std::int16_t code : {0, 7, 16, 300, 999}) shell::LogError(code, "  -1 bod", 1);
  return 0;
}
