// Znamky.dat: loaded, then every mark of up to five examples computed.
#include "shell/marks.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (!shell::LoadMarks(fuzz::WriteInput("Znamky.dat", data, size))) return 0;
  for (int total = 10; total <= 50; total += 10) {
    for (int good = 0; good <= total; ++good) {
      shell::ComputeMark(static_cast<std::uint8_t>(good), static_cast<std::uint8_t>(total));
    }
  }
  return 0;
}
