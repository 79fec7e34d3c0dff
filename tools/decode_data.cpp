// Prints a data file in readable form (UTF-8, the carried text of each line), read as the program
// reads it: whatever lines the program sees, the teacher sees.
// Usage: rysenka_decode_data SHIPPED
// A text that cannot be written whole is told, with status 1, so that a teacher never edits and
// writes back a cut text. A reader that closed its end (| head) wanted no more: the decoder then
// ends quietly, by SIGPIPE as other filters do, or with status 1 where SIGPIPE is ignored.
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>

#include "files/text_file.h"
#include "tools/datafile/cause.h"
#include "tools/datafile/datafile.h"

namespace {

// Why the text was not written, in the words of the one who has to mend it.
std::string Cause(int error) {
  switch (error) {
    case ENOSPC:
      return "the disk is full";
    case EFBIG:
      return "it would pass this account's file-size limit";
    case EDQUOT:
      return "it would pass this account's disk quota";
    default:
      return datafile::SystemCause(error);
  }
}

// Writes the text to the standard output and closes it; the system's error number when that
// failed, else 0.
int WriteOut(std::string_view text) {
  if (!files::WriteAll(STDOUT_FILENO, text)) return errno;
  // A file system may tell a write that failed only when the file is closed (NFS, a quota).
  return ::close(STDOUT_FILENO) == 0 ? 0 : errno;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: rysenka_decode_data SHIPPED\n";
    return 2;
  }
  // A write past the account's file-size limit fails and is told, rather than ending the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::filesystem::path shipped = argv[1];
  std::string text;
  try {
    for (const std::string& line : datafile::ReadDataFile(shipped.string())) text += line + "\n";
  } catch (const std::exception& e) {
    std::cerr << shipped.string() << ": " << e.what() << "\n";
    return 1;
  }
  const int error = WriteOut(text);
  // A closed pipe needs no word: its reader wanted no more.
  if (error != 0 && error != EPIPE) {
    std::cerr << shipped.string() << ": the text was not written whole: " << Cause(error) << "\n";
  }
  return error == 0 ? 0 : 1;
}
