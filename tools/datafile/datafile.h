#pragma once
// The shipped data-file format: Windows-1250 text, CR LF line ends, task files and Errors.dat
// strided. A data file is read back through the program's own reader, so that the tools see every
// line the program sees.
#include <string>
#include <string_view>
#include <vector>

#include "datafile/stride.h"

namespace datafile {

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
