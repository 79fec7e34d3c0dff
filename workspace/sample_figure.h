#pragma once
// What the sample figures of the marking panels share: the plain figure in black and the mark of
// a given element toggled on it.
#include <span>

#include "platform/surface.h"

namespace workspace {

struct SampleStroke {
  int X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};

// A letter of the figure at its top-left corner.
struct SampleText {
  const char* Text = nullptr;
  int X = 0, Y = 0;
};

// The size of a subscript's font against its letter's, in the samples and in the statements.
inline constexpr double kSubscriptScale = 0.75;

// Clears the sample, draws the strokes in black 2 pixels wide and the vertex letters in smoothed
// italic "MS Sans Serif", and leaves the font at "Symbol" for the Greek letters of the angles.
void DrawPlainSample(platform::Surface& sample, std::span<const SampleStroke> strokes,
                     std::span<const SampleText> vertexLetters);

// Prints a letter in the sample's current font and colour.
void PrintSampleText(platform::Surface& sample, const SampleText& text);

// Draws the new mark of an element. A side, height, median or diagonal (with its stroke): the
// stroke in red, or black again, and its letters in red, or wiped by printing them again in
// white. An angle (no stroke): its Greek letter in red, or black again.
void DrawElementMark(platform::Surface& sample, bool marked, const SampleStroke* stroke,
                     std::span<const SampleText> letters);

// Prints the letters of an element with a stroke in italic "MS Sans Serif": in red when marked;
// when unmarked in black again, or in white where the figure shows them only while marked
// (printing a letter again in white wipes it). A name's closing digits are its subscript ("k1").
void PrintMarkLetters(platform::Surface& sample, bool marked, bool wipeUnmarked,
                      std::span<const SampleText> letters);

// Prints a subscript after its letter in the sample's font and colour at the subscript size,
// lowered from its given place by as much as that size is shorter, so both end on one line.
void PrintSubscript(platform::Surface& sample, const SampleText& letter, SampleText subscript);

// Whether (x, y) lies in the box X1 <= x <= X2, Y1 <= y <= Y2.
bool InBox(const SampleStroke& bounds, double x, double y);

// Whether (x, y) lies in the band around a slanted stroke: between the x of its ends (inclusive)
// and strictly within halfWidth of the stroke vertically.
bool InBand(const SampleStroke& stroke, double halfWidth, double x, double y);

}  // namespace workspace
