#pragma once
// Small UTF-8 helpers: texts are UTF-8 in the program, counted in characters where a user sees
// characters (text box limits, caret).
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::vector<int> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(int code_point);
std::string EncodeUtf8(const std::vector<int>& code_points);

}  // namespace platform
