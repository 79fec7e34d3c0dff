#include "platform/picture_box.h"

#include "platform/form.h"

namespace platform {

PictureBox::PictureBox(Form& form, Container* container, std::string name)
    : Control(form, container, std::move(name)) {}

Surface& PictureBox::Image() {
  if (image_.Width() != Width || image_.Height() != Height) image_.Resize(Width, Height);
  return image_;
}

PictureBox::Stamp PictureBox::Now() const {
  return {image_.Version(), picture_ ? picture_->Version() : 0, Width, Height};
}

void PictureBox::SetPicture(std::shared_ptr<const Surface> picture) {
  // The menu sets its pictures at every pointer move: a picture the image shows untouched since
  // it was drawn in is left as it is.
  if (picture && picture == picture_ && Now() == picture_drawn_) return;
  picture_ = std::move(picture);
  if (!picture_) return;
  Image().BitBlt(0, 0, picture_->Width(), picture_->Height(), *picture_, 0, 0);
  picture_drawn_ = Now();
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
  if (clip.Empty()) return;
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
