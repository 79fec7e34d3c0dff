#pragma once
#include <string>

namespace platform {

// A font as the screens name it. "MS Sans Serif" is drawn with Liberation Sans, "Symbol" with
// DejaVu Sans and its Latin letters mapped to the Greek ones (a -> alpha, ... ^ -> perpendicular).
struct Font {
  std::string Name = "MS Sans Serif";
  double Size = 10.0;  // points at 96 dots per inch
  bool Bold = false;
  bool Italic = false;
  bool operator==(const Font&) const = default;
};

}  // namespace platform
