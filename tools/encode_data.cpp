// Encodes a readable data source (UTF-8, one carried text per line) into its shipped file.
// Usage: rysenka_encode_data SOURCE SHIPPED; the shipped file's name decides the layout.
#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/datafile/datafile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: rysenka_encode_data SOURCE SHIPPED\n";
    return 2;
  }
  const std::string source = argv[1];
  const std::filesystem::path shipped = argv[2];
  try {
    std::vector<std::string> lines = datafile::SourceLines(datafile::ReadBytes(source));
    datafile::Layout layout = datafile::LayoutOfFile(shipped.filename().string());
    datafile::WriteBytes(shipped.string(), datafile::EncodeFile(lines, layout));
  } catch (const std::exception& e) {
    std::cerr << source << ": " << e.what() << "\n";
    return 1;
  }
  return 0;
}
