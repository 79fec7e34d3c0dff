/*
 * Resizes a picture by averaging the area each new pixel covers, in two passes. Taps works out,
 * for one axis, which old pixels each new pixel covers and with what whole-number weights. Across
 * reduces one old row along x into per-column sums, keeping magenta's weight apart from the colour
 * sums. Resample then combines those reduced rows along y, holding the last two reduced rows for
 * reuse. The final weights are on a scale of kOne * kOne, and a pixel whose magenta share is at
 * least half becomes magenta.
 */
#include "platform/resample.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace platform {
namespace {

constexpr int kOne = 1024;  // the whole weight of a new pixel

struct Tap {
  int source = 0;
  int weight = 0;  // parts of kOne
};

// For each of `to` new pixels along one side, the old pixels it covers and how much of each.
std::vector<std::vector<Tap>> Taps(int from, int to) {
  std::vector<std::vector<Tap>> taps(static_cast<std::size_t>(to));
  for (int i = 0; i < to; ++i) {
    // The new pixel i spans [a, b) in old pixels; from 3 to 2, pixel 0 spans [0, 1.5) and gets 683
    // of old pixel 0 and 341 of old pixel 1.
    const double a = static_cast<double>(i) * from / to;
    const double b = static_cast<double>(i + 1) * from / to;
    auto& row = taps[static_cast<std::size_t>(i)];
    int given = 0;
    for (int j = static_cast<int>(a); j < from && j < b; ++j) {
      const double part = (std::min(b, j + 1.0) - std::max(a, static_cast<double>(j))) / (b - a);
      const int weight = static_cast<int>(part * kOne + 0.5);
      // Slivers that round to nothing get no tap.
      if (weight <= 0) continue;
      row.push_back({j, weight});
      given += weight;
    }
    // If no tap got any weight, the nearest old pixel takes the whole weight through the next
    // line.
    if (row.empty()) row.push_back({std::min(static_cast<int>(a), from - 1), 0});
    // The rounding remainder goes to the last tap, so every row's weights sum to exactly kOne.
    row.back().weight += kOne - given;
  }
  return taps;
}

// Sums of one row reduced across: colour of the solid parts, and the see-through weight.
struct Sum {
  std::int32_t r = 0, g = 0, b = 0, key = 0;
};

void Across(const Color* row, const std::vector<std::vector<Tap>>& columns, std::vector<Sum>& out) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    Sum s;
    for (const Tap& t : columns[i]) {
      const Color c = row[t.source];
      if (c == kMagenta) {
        s.key += t.weight;
        continue;
      }
      s.r += RedOf(c) * t.weight;
      s.g += GreenOf(c) * t.weight;
      s.b += BlueOf(c) * t.weight;
    }
    out[i] = s;
  }
}

}  // namespace

Surface Resample(const Surface& picture, int width, int height) {
  // At the same size the pixels are copied unchanged, so no rounding can creep in.
  if (width == picture.Width() && height == picture.Height()) {
    return Surface::FromPixels(width, height, picture.Pixels());
  }
  std::vector<Color> pixels(static_cast<std::size_t>(std::max(0, width)) *
                            static_cast<std::size_t>(std::max(0, height)));
  // An empty source or target gives value-initialised pixels at the requested size.
  if (picture.Empty() || pixels.empty()) return Surface::FromPixels(width, height, pixels);
  const auto columns = Taps(picture.Width(), width);
  const auto rows = Taps(picture.Height(), height);
  // Old rows reduced across, kept while the next new rows use them too.
  std::vector<std::vector<Sum>> across(2, std::vector<Sum>(static_cast<std::size_t>(width)));
  // Which old row each of the two buffers holds; -1 means none yet.
  int held[2] = {-1, -1};
  const auto reduced = [&](int source_row) -> const std::vector<Sum>& {
    for (int k = 0; k < 2; ++k) {
      if (held[k] == source_row) return across[static_cast<std::size_t>(k)];
    }
    // Source rows are asked for in rising order, so the lower index is the older one and is the
    // one replaced.
    const int k = held[0] < held[1] ? 0 : 1;  // the older of the two
    held[k] = source_row;
    Across(picture.Pixels().data() +
               static_cast<std::size_t>(source_row) * static_cast<std::size_t>(picture.Width()),
           columns, across[static_cast<std::size_t>(k)]);
    return across[static_cast<std::size_t>(k)];
  };
  std::vector<std::int64_t> r(static_cast<std::size_t>(width)), g(r.size()), b(r.size()),
      key(r.size());
  for (int y = 0; y < height; ++y) {
    std::fill(r.begin(), r.end(), 0);
    std::fill(g.begin(), g.end(), 0);
    std::fill(b.begin(), b.end(), 0);
    std::fill(key.begin(), key.end(), 0);
    for (const Tap& t : rows[static_cast<std::size_t>(y)]) {
      const std::vector<Sum>& row = reduced(t.source);
      for (std::size_t x = 0; x < row.size(); ++x) {
        r[x] += static_cast<std::int64_t>(row[x].r) * t.weight;
        g[x] += static_cast<std::int64_t>(row[x].g) * t.weight;
        b[x] += static_cast<std::int64_t>(row[x].b) * t.weight;
        key[x] += static_cast<std::int64_t>(row[x].key) * t.weight;
      }
    }
    Color* out = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    for (std::size_t x = 0; x < r.size(); ++x) {
      // With magenta's share left out, the colour sums are divided by the solid weight only.
      const std::int64_t solid = std::int64_t{kOne} * kOne - key[x];
      // Half or more see-through gives exact magenta; otherwise solid is above kOne * kOne / 2, so
      // the division below is never by zero.
      if (2 * key[x] >= std::int64_t{kOne} * kOne) {
        out[x] = kMagenta;
        continue;
      }
      const auto mean = [solid](std::int64_t sum) {
        // This is division rounded to nearest.
        return static_cast<int>((sum + solid / 2) / solid);
      };
      out[x] = Rgb(mean(r[x]), mean(g[x]), mean(b[x]));
    }
  }
  return Surface::FromPixels(width, height, std::move(pixels));
}

}  // namespace platform
