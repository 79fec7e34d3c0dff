// The finer pictures, read by the program's own PNG reader.
#include "platform/image_file.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::LoadFinerPng(fuzz::WriteInput("picture@2x.png", data, size));
  return 0;
}
