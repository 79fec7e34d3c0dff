#include "tools/datafile/datafile.h"

#include <sys/stat.h>

#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <stdexcept>

#include "platform/text_file.h"
#include "platform/utf8.h"

namespace datafile {

char Filler::Next() {
  static constexpr std::string_view kAlphabet =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  // xorshift32: tiny, and the same sequence on every compiler and library.
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return kAlphabet[state_ % kAlphabet.size()];
}

std::string StrideLine(std::string_view carried, Filler& filler) {
  std::string stored;
  stored.reserve(carried.size() * kStride);
  for (char c : carried) {
    for (int i = 1; i < kStride; ++i) stored += filler.Next();
    stored += c;
  }
  return stored;
}

std::string CarriedText(std::string_view stored) {
  std::string carried;
  for (std::size_t pos = kStride; pos <= stored.size(); pos += kStride) carried += stored[pos - 1];
  return carried;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string_view::npos) end = bytes.size();
    std::string_view line = bytes.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    start = end + 1;
  }
  return lines;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\r\n";
  return bytes;
}

std::vector<std::string> SourceLines(std::string_view bytes) {
  return SplitLines(platform::WithoutByteOrderMark(bytes));
}

namespace {

// Why a readable line cannot be shipped, or empty when it can.
std::string LineProblem(const std::string& utf8) {
  if (utf8.empty()) return "empty line (it would read as an empty record)";
  // Windows-1250 text, say: its letters would be told as characters the code page lacks.
  if (!platform::IsUtf8(utf8)) return "not UTF-8 text";
  for (unsigned char c : utf8) {
    if (c < 0x20 || c == 0x7F) return "control character";
  }
  if (!platform::FitsWindows1250(utf8)) return "character outside Windows-1250";
  return {};
}

}  // namespace

std::string EncodeFile(const std::vector<std::string>& utf8_lines, Layout layout) {
  Filler filler;
  std::vector<std::string> stored;
  for (std::size_t i = 0; i < utf8_lines.size(); ++i) {
    if (std::string problem = LineProblem(utf8_lines[i]); !problem.empty()) {
      throw std::invalid_argument("line " + std::to_string(i + 1) + ": " + problem);
    }
    std::string carried = platform::ToWindows1250(utf8_lines[i]);
    stored.push_back(layout == Layout::Strided ? StrideLine(carried, filler) : carried);
  }
  return JoinLines(stored);
}

std::vector<std::string> DecodeFile(std::string_view bytes, Layout layout) {
  std::vector<std::string> lines;
  for (const std::string& stored : SplitLines(bytes)) {
    lines.push_back(
        platform::FromWindows1250(layout == Layout::Strided ? CarriedText(stored) : stored));
  }
  return lines;
}

Layout LayoutOfFile(std::string_view file_name) {
  bool task_file = file_name.size() == 6 && file_name.ends_with(".dat") &&
                   std::isdigit(static_cast<unsigned char>(file_name[0])) &&
                   std::isdigit(static_cast<unsigned char>(file_name[1]));
  return task_file || file_name == "Errors.dat" ? Layout::Strided : Layout::Plain;
}

namespace {

// Why a file cannot be read, from the system's error number, in the words of the one who has to
// mend it.
std::string ReadCause(const std::string& path, int error) {
  struct stat file {};
  switch (error) {
    case ENOENT:
      return "it does not exist";
    case EISDIR:
      return "it is a folder";
    case EACCES:
      // The file itself, or a folder on its way that may not be searched.
      return ::stat(path.c_str(), &file) == 0 ? "this account may not read it"
                                              : "a folder on its way is closed to this account";
    default:
      return std::strerror(error);
  }
}

}  // namespace

std::string ReadBytes(const std::string& path) {
  std::optional<std::string> bytes = platform::ReadFileBytes(path);
  if (!bytes) throw std::runtime_error("cannot read " + path + ": " + ReadCause(path, errno));
  return std::move(*bytes);
}

}  // namespace datafile
