// A results table: read, a row recorded under the lock, written back.
#include "shell/results_table.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("07.res", data, size);
  shell::ResultsTable table;
  table.LoadResults(path);
  table.Record({"Jan", "30", "20", "2"}, path);
  table.ShownRows();
  return 0;
}
