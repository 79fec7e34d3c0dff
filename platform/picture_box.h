#pragma once
// A picture box: a persistent image to draw into, a background picture and child controls.
#include <functional>
#include <memory>

#include "platform/control.h"
#include "platform/surface.h"

namespace platform {

class PictureBox : public Control, public Container {
 public:
  PictureBox(Form& form, Container* container, std::string name);

  // The persistent image. It follows the control's size and keeps its drawing across hiding,
  // covering and showing; it can be drawn into and read while hidden.
  Surface& Image();
  const Surface& Image() const { return image_; }

  // The background picture: drawn into the image now and again by every Cls.
  void SetPicture(std::shared_ptr<const Surface> picture);
  const Surface* Picture() const { return picture_.get(); }
  // Clears the image to the back colour and draws the picture again.
  void Cls();

  Color BackColor() const { return image_.BackColor; }
  void SetBackColor(Color c);

  bool HasFont() const override { return true; }
  void SetFontSize(double points) override { image_.TextFont.Size = points; }

  // Raised when the control is shown and by Refresh.
  std::function<void()> OnPaint;
  void Refresh() { FirePaint(); }
  void FirePaint() override;

  void Draw(Canvas& canvas, int origin_x, int origin_y) const override;
  void CopyFrom(const PictureBox& other);

 private:
  // What the image and the picture were when the picture was last drawn in.
  struct Stamp {
    std::uint64_t image = 0, picture = 0;
    int width = 0, height = 0;
    bool operator==(const Stamp&) const = default;
  };
  Stamp Now() const;

  Surface image_;
  std::shared_ptr<const Surface> picture_;
  Stamp picture_drawn_;
};

}  // namespace platform
