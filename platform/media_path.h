#pragma once
#include <string>

namespace platform {

// Joins a classic relative path ("Bitmap\Games\check_0.bmp", backslashes or slashes) to a root
// directory, matching each component without regard to case. When no file matches, the joined
// path with '/' separators is returned as written, so the caller's open fails and reports it.
std::string ResolvePath(const std::string& root, const std::string& relative);

}  // namespace platform
