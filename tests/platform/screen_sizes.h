#pragma once
// The screens of schools that the frame is drawn for, which between them meet every kind of scale
// it is drawn at: the design's own, the scales that fit a screen, and whole scales.
#include <gtest/gtest.h>

#include <string>

#include "platform/frame_scaler.h"

namespace platform {

struct ScreenSize {
  int width, height;
};

inline constexpr ScreenSize kScreenSizes[] = {
    {640, 480},    // 1
    {800, 600},    // 1.25: a projector
    {1024, 768},   // 1.6
    {1366, 768},   // 1.6, the picture in the middle
    {1280, 800},   // 1.667: a laptop
    {1440, 900},   // 1.875
    {1600, 900},   // 1.875, the picture in the middle
    {1920, 1080},  // 2
    {1920, 1200},  // 2.5
    {2560, 1440},  // 3
    {3840, 2160},  // 4
};

// The scale the frame is drawn at on a screen of that size.
inline double ScaleOf(int width, int height) {
  FrameScaler placement;
  placement.Resize(640, 480, width, height);
  return placement.PictureScale();
}

// "1280x800", to name a test of a screen size.
inline std::string ScreenName(const testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace platform
