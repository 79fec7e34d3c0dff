#pragma once
// A label: text with alignment, auto-size and word wrap, on a transparent or opaque back.
#include <string>

#include "platform/canvas.h"
#include "platform/control.h"
#include "platform/font.h"

namespace platform {

enum class BackStyle { Transparent, Opaque };

class Label : public Control {
 public:
  using Control::Control;

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  const Font& TextFont() const { return font_; }
  void SetFont(const Font& font);
  // With auto-size on, the label takes the size of its text (at its set width when it wraps).
  void SetAutoSize(bool on);
  bool WordWrap = false;
  Alignment Align = Alignment::Left;
  BackStyle Back = BackStyle::Opaque;
  Color ForeColor = kBlack;
  Color BackColor = kWhite;
  // Labels on screens are drawn smoothly; the rows of the program's lists are no different.
  bool SmoothText = true;
  // A label that follows the pointer is drawn moved back inside its container at an edge.
  bool KeepInside = false;
  // Where the label is drawn, in its container's pixels.
  Rect DrawnBox() const;

  bool HasFont() const override { return true; }
  void SetFontSize(double points) override;

  void Draw(Canvas& canvas, int origin_x, int origin_y) const override;
  void CopyFrom(const Label& other);

  // The caption broken into the lines that are drawn.
  std::vector<std::string> Lines() const;

 private:
  void FitToText();
  std::string caption_;
  Font font_;
  bool auto_size_ = false;
};

}  // namespace platform
