#pragma once
// The shipped data-file format: Windows-1250 text, CR LF line ends. Task files and Errors.dat
// carry their text in every third character; the characters between are filler.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace datafile {

inline constexpr int kStride = 3;
// Every build writes the same filler, so shipped files only change when their text does.
inline constexpr std::uint32_t kFillerSeed = 20250305u;

// Printable letters and digits from a fixed seed: never CR, LF, NUL, Ctrl-Z or "#".
class Filler {
 public:
  explicit Filler(std::uint32_t seed = kFillerSeed) : state_(seed == 0 ? 1u : seed) {}
  char Next();

 private:
  std::uint32_t state_;
};

// One line of Windows-1250 bytes: each carried character after kStride - 1 filler characters.
std::string StrideLine(std::string_view carried, Filler& filler);
// The characters at positions kStride, 2 kStride, ... (counted from 1); a shorter line carries
// nothing.
std::string CarriedText(std::string_view stored);

// Splits Windows-1250 file bytes into lines; CR LF and LF both end a line, and a final line
// without an end counts.
std::vector<std::string> SplitLines(std::string_view bytes);
// Joins lines, each ended by CR LF.
std::string JoinLines(const std::vector<std::string>& lines);

enum class Layout { Strided, Plain };

// The lines of a readable source: UTF-8 text, read past the byte order mark an editor may put at
// its start, as the program reads its own files.
std::vector<std::string> SourceLines(std::string_view bytes);

// Readable UTF-8 lines -> shipped file bytes. Throws std::invalid_argument naming the first line
// that cannot be shipped (an empty line, one that is not UTF-8, a control character, a character
// Windows-1250 lacks).
std::string EncodeFile(const std::vector<std::string>& utf8_lines, Layout layout);
// Shipped file bytes -> the readable UTF-8 lines.
std::vector<std::string> DecodeFile(std::string_view bytes, Layout layout);

// Task files and Errors.dat are strided; every other data file is plain.
Layout LayoutOfFile(std::string_view file_name);

// Every byte of a file; throws std::runtime_error that says why when it cannot be read (missing,
// a folder, closed to this account, ...).
std::string ReadBytes(const std::string& path);

}  // namespace datafile
