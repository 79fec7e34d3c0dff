#pragma once
// Why a file could not be read or written, in the words of the teacher who has to mend it.
#include <string>
#include <string_view>

namespace datafile {

// What both tools say of a file they refuse for what it is, whether they read or write it.
inline constexpr std::string_view kNotRegular = "it is not a regular file";
inline constexpr std::string_view kLinkNotFollowed =
    "it is reached through another account's link, which is not followed";

// The system's error number where the tools have words of their own for it (a folder, a chain
// of links), else the system's text.
std::string SystemCause(int error);

// Why the file at path cannot be read, from the error number the program's reader
// (files::ReadFileBytes) failed with.
std::string ReadCause(const std::string& path, int error);

}  // namespace datafile
