#pragma once
// Where a frame lies in a window of any size, and the scaling of its pixels there. A
// whole-number scale that fills most of the window keeps every pixel square and sharp (nearest
// neighbour); any other size is scaled smoothly. The rest of the window stays dark.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/surface.h"

namespace platform {

// 32-bit window pixels and where each colour channel lies in them.
struct PixelTarget {
  std::uint32_t* pixels = nullptr;
  int pitch = 0;  // in pixels
  int red_shift = 0, green_shift = 8, blue_shift = 16;
};

class FrameScaler {
 public:
  // A whole-number scale is used where it fills at least this share of the width or height that
  // smooth scaling would fill.
  static constexpr double kSharpShare = 0.85;

  void Resize(int frame_width, int frame_height, int window_width, int window_height);
  // The window area the picture covers.
  const Rect& Picture() const { return picture_; }
  // The whole-number scale in use, or 0 when the picture is scaled smoothly.
  int SharpFactor() const { return sharp_factor_; }
  // The scale at which to draw the frame so that it is shown pixel for pixel: the whole-number
  // scale, else the factor that fits it, but no less than 1 (a smaller window gets the frame
  // scaled down).
  double PictureScale() const { return sharp_factor_ ? sharp_factor_ : std::max(1.0, fit_); }
  // The window area whose pixels depend on the frame area r.
  Rect WindowArea(const Rect& r) const;
  // Writes the pixels of window area `area` (inside Picture()) from frame.
  void Scale(const Surface& frame, const Rect& area, const PixelTarget& target) const;
  // The frame pixel under a window pixel; outside the picture it lies outside the frame.
  void ToFrame(int wx, int wy, int& fx, int& fy) const;

 private:
  struct Sample {
    int first = 0;   // source pixel
    int second = 0;  // its neighbour towards the sample point
    int weight = 0;  // of the second, 0 to 256
  };
  static std::vector<Sample> Samples(int source, int dest, int sharp_factor);

  int frame_width_ = 0, frame_height_ = 0;
  Rect picture_;
  int sharp_factor_ = 0;
  double fit_ = 1;
  std::vector<Sample> columns_, rows_;  // one per window column and row of the picture
};

}  // namespace platform
