#pragma once
// While one lives, pictures are drawn at their own size and at the media generator's finer scale,
// as the generator draws them.
#include "platform/scaling.h"
#include "tools/mediagen/paint.h"

namespace tools_test {

class FinerDrawing {
 public:
  FinerDrawing() { platform::SetShownScale(mediagen::kFinerScale); }
  ~FinerDrawing() { platform::SetShownScale(1); }
  FinerDrawing(const FinerDrawing&) = delete;
  FinerDrawing& operator=(const FinerDrawing&) = delete;
};

}  // namespace tools_test
