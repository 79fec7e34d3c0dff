/*
 * Gives the fuzz targets one temporary folder per process, created once on first use with mkdtemp,
 * and writes each input into it as a binary file that replaces any earlier file of the same name.
 */
#include "tests/fuzz/fuzz_input.h"

#include <cstdlib>
#include <fstream>

namespace fuzz {

const std::string& Folder() {
  static const std::string folder = [] {
    std::string path = "/tmp/rysenka-fuzz-XXXXXX";
    return std::string(::mkdtemp(path.data())) + "/";
  }();
  return folder;
}

std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size) {
  const std::string path = Folder() + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}

}  // namespace fuzz
