#include "platform/picture_box.h"

#include "platform/form.h"

namespace platform {

PictureBox::PictureBox(Form& form, Container* container, std::string name)
    : Control(form, container, std::move(name)) {}

Surface& PictureBox::Image() {
  if (image_.Width() != Width || image_.Height() != Height) image_.Resize(Width, Height);
  return image_;
}

void PictureBox::SetPicture(std::shared_ptr<const Surface> picture) {
  picture_ = std::move(picture);
  if (picture_) Image().BitBlt(0, 0, picture_->Width(), picture_->Height(), *picture_, 0, 0);
}

void PictureBox::Cls() {
  Image().Cls();
  if (picture_) Image().BitBlt(0, 0, picture_->Width(), picture_->Height(), *picture_, 0, 0);
}

void PictureBox::SetBackColor(Color c) {
  // As on the classic control, a new back colour clears the picture box.
  image_.BackColor = c;
  Cls();
}

void PictureBox::FirePaint() {
  if (!OnPaint || !Owner().IsLoaded()) return;
  HandlerScope scope(Owner());
  OnPaint();
}

void PictureBox::Draw(Canvas& canvas, int origin_x, int origin_y) const {
  const int x = origin_x + Left;
  const int y = origin_y + Top;
  Canvas::ClipScope clip(canvas, Rect{x, y, Width, Height});
  if (image_.Width() < Width || image_.Height() < Height) {
    canvas.Fill(Rect{x, y, Width, Height}, image_.BackColor);
  }
  canvas.Blit(image_, x, y);
  DrawChildren(canvas, x, y);
}

void PictureBox::CopyFrom(const PictureBox& other) {
  CopyBaseFrom(other);
  image_ = other.image_;
  picture_ = other.picture_;
  OnPaint = other.OnPaint;
}

}  // namespace platform
