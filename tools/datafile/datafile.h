#pragma once
// The shipped data-file format: Windows-1250 text, CR LF line ends. Task files and Errors.dat
// carry their text in every third character; the characters between are filler. A data file is
// read back through the program's own reader, so that the tools see every line the program sees.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/carried_text.h"

namespace datafile {

// The program reads the carried text at this stride; the encoder writes it so.
inline constexpr int kStride = shell::kCarriedStride;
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

enum class Layout { Strided, Plain };

// The lines of a readable source: UTF-8 text, read past the byte order mark an editor may put at
// its start, its lines ended as the program's own files may end them (CR LF, LF or CR).
std::vector<std::string> SourceLines(std::string_view bytes);

// Readable UTF-8 lines -> shipped file bytes. Throws std::invalid_argument that says why they
// cannot be shipped: no line at all, or the first line that is empty, not UTF-8, holds a control
// character or a character Windows-1250 lacks.
std::string EncodeFile(const std::vector<std::string>& utf8_lines, Layout layout);

// Task files and Errors.dat are strided; every other data file is plain.
Layout LayoutOfFile(std::string_view file_name);

// The readable UTF-8 lines of a data file, as the program reads them (Windows-1250, or UTF-8
// after a byte order mark; CR LF, LF or CR ends a line); its name decides the layout. Throws
// std::runtime_error that says why it cannot be read.
std::vector<std::string> ReadDataFile(const std::string& path);

// Every byte of a file; throws std::runtime_error that says why it cannot be read (missing, a
// folder, closed to this account, ...).
std::string ReadBytes(const std::string& path);

}  // namespace datafile
