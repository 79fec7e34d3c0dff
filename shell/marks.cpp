#include "shell/marks.h"

#include <optional>
#include <string_view>

#include "files/text_file.h"
#include "platform/numeric.h"
#include "shell/fields.h"
#include "shell/state.h"

namespace shell {
namespace {

std::optional<std::uint8_t> ReadBandField(std::string_view text) {
  if (!IsDecimalNumber(text)) return std::nullopt;
  const std::int32_t value = platform::RoundHalfEven(platform::Val(text));
  if (value < 0 || value > 255) return std::nullopt;
  return static_cast<std::uint8_t>(value);
}

// A band from its line: three numbers 0 .. 255, the lowest not above the highest; characters after
// a third "|" are ignored.
std::optional<MarkBand> ReadBand(std::string_view line) {
  const auto fields = SplitFields<3>(line, '|');
  const auto lo = ReadBandField(fields[0]);
  const auto hi = ReadBandField(fields[1]);
  const auto mark = ReadBandField(fields[2]);
  if (!lo || !hi || !mark || *lo > *hi) return std::nullopt;
  return MarkBand{*lo, *hi, *mark};
}

}  // namespace

bool LoadMarks(const std::string& path) {
  MarksTable = {};
  MarkBandsLoaded = 0;
  const auto lines = files::ReadTextLines(path);
  if (!lines) return false;
  for (const std::string& line : *lines) {
    if (MarkBandsLoaded == kMarkBandCount) break;
    if (const auto band = ReadBand(line)) MarksTable[++MarkBandsLoaded] = *band;
  }
  return MarkBandsLoaded > 0;
}

std::string ComputeMark(std::uint8_t good, std::uint8_t total) {
  if (total == 0) return {};
  // Whole-number percentage in integers: no rounding error can push 70 % down to 69.
  const int percent = 100 * good / total;
  std::string result;
  for (int k = 1; k <= MarkBandsLoaded; ++k) {
    const MarkBand& band = MarksTable[k];
    if (band.LoPercent <= percent && percent <= band.HiPercent) {
      result = std::to_string(band.Mark);
    }
  }
  return result;
}

}  // namespace shell
