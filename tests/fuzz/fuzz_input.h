#pragma once
// The fuzz targets hand their input to the readers as the file the program would read.
#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

// A private folder for the run, ending with '/'.
const std::string& Folder();

// Writes the input as the file name in Folder() and returns its path.
std::string WriteInput(const std::string& name, const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
