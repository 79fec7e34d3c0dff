#pragma once
// An image box: shows a picture at its top-left corner; no drawing of its own.
#include <memory>

#include "platform/control.h"
#include "platform/surface.h"

namespace platform {

class ImageBox : public Control {
 public:
  using Control::Control;
  void SetPicture(std::shared_ptr<const Surface> picture) { picture_ = std::move(picture); }
  const Surface* Picture() const { return picture_.get(); }

  void Draw(Canvas& canvas, int origin_x, int origin_y) const override;
  void CopyFrom(const ImageBox& other);

 private:
  std::shared_ptr<const Surface> picture_;
};

}  // namespace platform
