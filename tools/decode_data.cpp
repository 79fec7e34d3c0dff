// Prints a shipped data file in readable form (UTF-8, the carried text of each line).
// Usage: rysenka_decode_data SHIPPED
#include <exception>
#include <filesystem>
#include <iostream>

#include "tools/datafile/datafile.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: rysenka_decode_data SHIPPED\n";
    return 2;
  }
  const std::filesystem::path shipped = argv[1];
  try {
    datafile::Layout layout = datafile::LayoutOfFile(shipped.filename().string());
    for (const std::string& line :
         datafile::DecodeFile(datafile::ReadBytes(shipped.string()), layout)) {
      std::cout << line << "\n";
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << "\n";
    return 1;
  }
  return 0;
}
