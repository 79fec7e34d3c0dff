// Encodes a readable data source (UTF-8, one carried text per line) into its shipped file.
// Usage: rysenka_encode_data SOURCE SHIPPED; the shipped file's name decides the layout.
// SHIPPED is replaced as the program replaces its results tables: whole or not at all, keeping
// its mode and group, so that a pupil who opens the exercise meanwhile reads the old file; through
// a symbolic link, the file it leads to. A Ctrl-C or kill meanwhile leaves no temporary file.
#include <grp.h>
#include <sys/stat.h>

#include <csignal>
#include <exception>
#include <filesystem>
#include <iostream>

#include "files/text_file.h"
#include "tools/datafile/cause.h"
#include "tools/datafile/datafile.h"

namespace {

// The name of the file's group, or its number where it has none.
std::string GroupOf(const std::string& path) {
  struct stat file {};
  if (::stat(path.c_str(), &file) != 0) return "";
  const group* named = ::getgrgid(file.st_gid);
  return named != nullptr ? named->gr_name : std::to_string(file.st_gid);
}

// Why the file was not written, in the words of the one who has to mend it.
std::string Cause(const std::string& path, const files::WriteResult& result) {
  switch (result.fault) {
    case files::WriteFault::FolderClosed:
      return "its folder may not be written";
    case files::WriteFault::PathClosed:
      return "the folder " + files::ClosedFolderOn(path) + " may not be opened by this account";
    case files::WriteFault::ReadOnly:
      return "it is read-only";
    case files::WriteFault::LinkNotFollowed:
      return std::string(datafile::kLinkNotFollowed);
    case files::WriteFault::NotRegular:
      return std::string(datafile::kNotRegular);
    case files::WriteFault::GroupNotKept:
      return "its group " + GroupOf(path) + " cannot be kept by this account";
    case files::WriteFault::NoSpace:
      return "the disk is full";
    case files::WriteFault::OverLimit:
      return "it would pass this account's file-size limit or disk quota";
    // Only the program's store of a results table is refused for its size.
    case files::WriteFault::TooLarge:
    case files::WriteFault::None:
    case files::WriteFault::Other:
      break;
  }
  return result.error != 0 ? datafile::SystemCause(result.error) : "the system did not say why";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: rysenka_encode_data SOURCE SHIPPED\n";
    return 2;
  }
  // A write past the account's file-size limit fails and is told, rather than ending the tool.
  std::signal(SIGXFSZ, SIG_IGN);
  const std::string source = argv[1];
  const std::filesystem::path shipped = argv[2];
  std::string bytes;
  try {
    std::vector<std::string> lines = datafile::SourceLines(datafile::ReadBytes(source));
    bytes = datafile::EncodeFile(lines, datafile::LayoutOfFile(shipped.filename().string()));
  } catch (const std::exception& e) {
    std::cerr << source << ": " << e.what() << "\n";
    return 1;
  }
  if (const files::WriteResult written =
          files::WriteFileBytesAtomic(shipped, bytes, files::OnSignal::RemoveTemporary);
      !written) {
    std::cerr << shipped.string() << ": not written: " << Cause(shipped, written)
              << "; the file is as it was\n";
    return 1;
  }
  return 0;
}
