/*
 * Draws the marking panels' sample figures on a platform::Surface. DrawPlainSample paints the
 * black figure and its vertex letters, then DrawElementMark and PrintMarkLetters repaint one
 * element in red, back in black, or in white to wipe it. Font and colour are state of the Surface,
 * so each call sets what it needs before printing, and the "Symbol" font left by DrawPlainSample
 * is what angle letters use. Names ending in digits go through PrintName and PrintSubscript so the
 * digits print smaller.
 */
#include "workspace/sample_figure.h"

#include <algorithm>
#include <string>

#include "platform/color.h"

namespace workspace {
namespace {

void UseFont(platform::Surface& s, const char* name, bool italic) {
  s.TextFont.Name = name;
  s.TextFont.Italic = italic;
}

void UseLatin(platform::Surface& s) {
  UseFont(s, "MS Sans Serif", true);
}

void UseGreek(platform::Surface& s) {
  UseFont(s, "Symbol", false);
}

void DrawStroke(platform::Surface& s, const SampleStroke& l) {
  s.Line(l.X1, l.Y1, l.X2, l.Y2);
}

// How far below its letter's place a subscript is given, as the triangles' heights place theirs.
constexpr int kSubscriptDrop = 4;

// A name, with its closing digits as a subscript.
void PrintName(platform::Surface& s, const SampleText& name) {
  const std::string text = name.Text;
  // When the text is all digits or empty, find_last_not_of gives npos and npos + 1 wraps to 0. For
  // "k1" the last non-digit is at 0, so digits is 1, the letter is "k" and the subscript is "1".
  // For "h", digits equals the size and the name prints whole.
  const std::size_t digits = text.find_last_not_of("0123456789") + 1;
  if (digits == 0 || digits == text.size()) {
    PrintSampleText(s, name);
    return;
  }
  const std::string letter = text.substr(0, digits);
  const std::string subscript = text.substr(digits);
  // letter and subscript own the characters that shownLetter and the subscript point to, and they
  // live until the function returns.
  const SampleText shownLetter{letter.c_str(), name.X, name.Y};
  PrintSampleText(s, shownLetter);
  // The subscript starts at the name's x. PrintSubscript then moves it past the letter's right
  // edge.
  PrintSubscript(s, shownLetter, {subscript.c_str(), name.X, name.Y + kSubscriptDrop});
}

}  // namespace

void DrawPlainSample(platform::Surface& sample, std::span<const SampleStroke> strokes,
                     std::span<const SampleText> vertexLetters) {
  sample.Cls();
  sample.DrawWidth = 2;
  sample.ForeColor = platform::kBlack;
  for (const SampleStroke& l : strokes) DrawStroke(sample, l);
  UseLatin(sample);
  // Smoothed, or the slant of a round italic letter (C) does not show at this size; the vertex
  // letters are never printed again to wipe them.
  sample.SmoothText = true;
  for (const SampleText& t : vertexLetters) PrintSampleText(sample, t);
  sample.SmoothText = false;
  UseGreek(sample);
}

void PrintSampleText(platform::Surface& sample, const SampleText& text) {
  sample.CurrentX = text.X;
  sample.CurrentY = text.Y;
  sample.Print(text.Text);
}

void DrawElementMark(platform::Surface& sample, bool marked, const SampleStroke* stroke,
                     std::span<const SampleText> letters) {
  // The colour is set before the branch because an angle's Greek letter prints in it too.
  sample.ForeColor = marked ? platform::kRed : platform::kBlack;
  if (stroke) {
    DrawStroke(sample, *stroke);
    PrintMarkLetters(sample, marked, true, letters);
    return;
  }
  // A previous PrintMarkLetters may have left italic "MS Sans Serif" active, so "Symbol" is chosen
  // again here.
  UseGreek(sample);
  for (const SampleText& t : letters) PrintSampleText(sample, t);
}

void PrintMarkLetters(platform::Surface& sample, bool marked, bool wipeUnmarked,
                      std::span<const SampleText> letters) {
  UseLatin(sample);
  if (marked) {
    sample.ForeColor = platform::kRed;
  } else {
    sample.ForeColor = wipeUnmarked ? platform::kWhite : platform::kBlack;
  }
  for (const SampleText& t : letters) PrintName(sample, t);
}

void PrintSubscript(platform::Surface& sample, const SampleText& letter, SampleText subscript) {
  // The full size is saved so that it can be restored below, and later prints keep the letter
  // size.
  const double size = sample.TextFont.Size;
  const int letterWidth = sample.TextWidth(letter.Text);
  const int fullHeight = sample.TextHeight();
  sample.TextFont.Size = size * kSubscriptScale;
  subscript.X = std::max(subscript.X, letter.X + letterWidth);
  // With a full height of 16 and a subscript height of 12, the subscript drops 4 pixels, so both
  // texts end on one line.
  subscript.Y += fullHeight - sample.TextHeight();
  PrintSampleText(sample, subscript);
  sample.TextFont.Size = size;
}

bool InBox(const SampleStroke& bounds, double x, double y) {
  return x >= bounds.X1 && x <= bounds.X2 && y >= bounds.Y1 && y <= bounds.Y2;
}

bool InBand(const SampleStroke& stroke, double halfWidth, double x, double y) {
  if (x < std::min(stroke.X1, stroke.X2) || x > std::max(stroke.X1, stroke.X2)) return false;
  const double line = stroke.Y1 + (x - stroke.X1) * (stroke.Y2 - stroke.Y1) /
                                      static_cast<double>(stroke.X2 - stroke.X1);
  return line - halfWidth < y && y < line + halfWidth;
}

}  // namespace workspace
