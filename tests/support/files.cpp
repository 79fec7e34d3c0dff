/*
 * Writes and reads files byte for byte, encodes data lines as the program stores them, spreads a
 * carried text with filler, and lowers the process's file size limit for a scope, putting it back
 * afterwards.
 */
#include "tests/support/files.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <fstream>
#include <iterator>

#include "files/text_file.h"

namespace test_support {

void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // ASSERT in this helper returns only from the helper, not from the calling test; the failure
  // names the path.
  ASSERT_TRUE(file.good()) << path;
}

std::string ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), {});
}

void WriteDataFile(const std::string& path, const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += files::ToWindows1250(line) + "\r\n";
  WriteBytes(path, bytes);
}

// For "ab" the line is "éxaéxb"; a two-byte UTF-8 letter gets one "éx" before its first byte only.
std::string StrideLine(std::string_view carried) {
  std::string line;
  for (const char c : carried) {
    // Multi-byte characters of the carried text arrive byte by byte; filler goes only before the
    // first byte of each character.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) line += "éx";
    line += c;
  }
  return line;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  ::getrlimit(RLIMIT_FSIZE, &saved_);
  struct sigaction action {};
  ::sigaction(SIGXFSZ, nullptr, &action);
  // Without SIG_IGN, a write past the limit would raise SIGXFSZ and end the test process, so no
  // limit is set; the destructor still restores saved_, which holds the unchanged limit read
  // above.
  if (action.sa_handler != SIG_IGN) {
    ADD_FAILURE() << "a write past the limit would end the process: the program's start did not "
                     "run, or does not ignore SIGXFSZ";
    return;
  }
  rlimit limited = saved_;
  // Only the soft limit falls and the hard one stays, so the destructor may raise the soft limit
  // back.
  limited.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limited);
}

FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &saved_);
}

}  // namespace test_support
