#pragma once
// A label: text with alignment, auto-size and word wrap, on a transparent or opaque back.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
  // Places the label gap pixels right of the label before it, its text going on with that
  // label's line. At the screen's scale it goes on from where that line's last letter ends there:
  // less than two blanks from it in the design is the one blank between words, more is a gap
  // the design keeps, scaled.
  void Follow(const Label& before, int gap);
  // Places the label offset pixels right of where the label before it starts, close to its text
  // (a subscript after its letter): at the screen's scale it keeps that distance from the end of
  // the letter's text, scaled.
  void Attach(const Label& before, int offset);
  // Makes the label's lines one text with those of other, a label of the same container, and of
  // the labels one text with it: a text made of several labels, such as a sentence with names
  // and values set into it, is drawn in one size as the lines of one label are.
  void ReadWith(const Label& other);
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
  const std::vector<std::string>& Lines() const;

 private:
  void FitToText();
  std::vector<std::string> BreakIntoLines() const;
  // The width of its widest line.
  int Widest() const;
  // Where the first line starts on canvas, when it goes on from another label's line.
  std::optional<int> ShownLeft(const Canvas& canvas, int origin_x) const;
  TextPlace PlaceOfLine(int origin_x, int top) const;
  // How many quarter points smaller than its font at the canvas's scale the label's lines are
  // drawn: they are one text, with the lines of the other labels of its list (its control array
  // in its container) where it is one of them, and of the labels it is read with.
  int Smaller(const Canvas& canvas, int origin_x) const;
  // The labels whose lines are one text with this one's: itself, the rest of its list, and the
  // labels read with it.
  const std::vector<const Label*>& OneText() const;
  // The label that stands for the text the label's lines belong to: the last of the labels it
  // is read with, one after another; the labels of a list stand for their list's text.
  const Label& TextHead() const;
  // A fingerprint of what fitting the label's lines at a scale depends on.
  std::uint64_t FitPrint(int origin_x) const;
  std::string caption_;
  Font font_;
  bool auto_size_ = false;
  const Label* before_ = nullptr;     // the label whose line this one goes on with
  const Label* read_with_ = nullptr;  // the label whose text this one's lines belong to
  bool attached_ = false;
  // The lines of the caption as last broken, with what they were broken for.
  struct BrokenCaption {
    std::string caption;
    Font font;
    int width = 0;
    bool wrap = false;
    std::vector<std::string> lines;
    int widest = 0;  // of the lines
  };
  mutable std::optional<BrokenCaption> broken_;
  // The labels of one text with this one, found when the screen had so many controls (it only
  // gains controls) and labels had been read with others so often, and the size last fitted with
  // the fingerprint it was fitted for: screens are drawn every frame, and a list asks each of
  // its labels.
  mutable std::vector<const Label*> one_text_;
  mutable std::size_t one_text_of_ = 0;
  mutable std::uint64_t one_text_joins_ = 0;
  mutable std::uint64_t fitted_for_ = 0;
  mutable int fitted_ = 0;
};

}  // namespace platform
