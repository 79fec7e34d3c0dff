#pragma once
// Why a file could not be read or written, in the words of the teacher who has to mend it.
#include <string>

namespace datafile {

// The system's error number where the tools have words of their own for it (a folder, a chain
// of links), else the system's text.
std::string SystemCause(int error);

// Why the file at path cannot be read, from the error number its read failed with.
std::string ReadCause(const std::string& path, int error);

}  // namespace datafile
