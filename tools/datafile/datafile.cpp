/*
 * Turns readable UTF-8 lines into shipped data-file bytes and reads them back. EncodeFile checks
 * each line with LineProblem, converts it to Windows-1250, strides it when the layout asks for
 * that, and ends it with CR LF. ReadDataFile reads through the program's own reader and takes back
 * the stride for the names LayoutOfFile marks as strided. When a read fails, ReadCause puts its
 * errno into words.
 */
#include "tools/datafile/datafile.h"

#include <cctype>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <stdexcept>

#include "files/text_file.h"
#include "tools/datafile/cause.h"
#include "utf8/utf8.h"

namespace datafile {

std::vector<std::string> SourceLines(std::string_view bytes) {
  return files::SplitLines(files::WithoutByteOrderMark(bytes));
}

namespace {

// Why a readable line cannot be shipped, or empty when it can.
std::string LineProblem(const std::string& utf8) {
  if (utf8.empty()) return "empty line (it would read as an empty record)";
  // Windows-1250 text, say: its letters would be told as characters the code page lacks.
  if (!utf8::IsUtf8(utf8)) return "not UTF-8 text";
  // Runs only on valid UTF-8, so the bytes of multibyte characters (0x80 and up) never match here.
  for (unsigned char c : utf8) {
    if (c < 0x20 || c == 0x7F) return "control character";
  }
  if (!files::FitsWindows1250(utf8)) return "character outside Windows-1250";
  return {};
}

}  // namespace

std::string EncodeFile(const std::vector<std::string>& utf8_lines, Layout layout) {
  // An empty Errors.dat stops the program at its start; an empty task file leaves nothing to play.
  if (utf8_lines.empty()) {
    throw std::invalid_argument("it holds no line (the data file would be empty)");
  }
  // One Filler serves every line of the file, in order.
  Filler filler;
  std::string bytes;
  for (std::size_t i = 0; i < utf8_lines.size(); ++i) {
    if (std::string problem = LineProblem(utf8_lines[i]); !problem.empty()) {
      throw std::invalid_argument("line " + std::to_string(i + 1) + ": " + problem);
    }
    std::string carried = files::ToWindows1250(utf8_lines[i]);
    // CR LF is added after striding, so the line end itself is never strided.
    bytes += layout == Layout::Strided ? StrideLine(carried, filler) : carried;
    bytes += "\r\n";
  }
  return bytes;
}

Layout LayoutOfFile(std::string_view file_name) {
  // Exactly two digits then ".dat", as in "01.dat"; "1.dat" and "001.dat" stay plain.
  bool task_file = file_name.size() == 6 && file_name.ends_with(".dat") &&
                   std::isdigit(static_cast<unsigned char>(file_name[0])) &&
                   std::isdigit(static_cast<unsigned char>(file_name[1]));
  return task_file || file_name == "Errors.dat" ? Layout::Strided : Layout::Plain;
}

std::vector<std::string> ReadDataFile(const std::string& path) {
  std::optional<std::vector<std::string>> lines = files::ReadTextLines(path);
  // errno is read straight after the failed read, before any other call can change it.
  if (!lines) throw std::runtime_error("cannot be read: " + ReadCause(path, errno));
  if (LayoutOfFile(std::filesystem::path(path).filename().string()) == Layout::Strided) {
    for (std::string& line : *lines) line = CarriedText(line);
  }
  return std::move(*lines);
}

std::string ReadBytes(const std::string& path) {
  std::optional<std::string> bytes = files::ReadFileBytes(path);
  if (!bytes) throw std::runtime_error("cannot be read: " + ReadCause(path, errno));
  return std::move(*bytes);
}

}  // namespace datafile
