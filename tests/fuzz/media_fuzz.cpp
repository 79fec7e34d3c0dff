// The media files the program decodes itself or checks before the sound library does.
#include "platform/image_file.h"
#include "platform/wav_check.h"
#include "tests/fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::LoadBmp(fuzz::WriteInput("picture.bmp", data, size));
  platform::IsShortWav(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
