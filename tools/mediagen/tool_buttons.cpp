// The construction tool buttons whatNN: "_1" available, "_0" unavailable.
#include "tools/mediagen/icons.h"
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/text_blocks.h"
#include "tools/mediagen/texts.h"

namespace mediagen {

using namespace palette;

namespace {

// Background of the whole 94 by 32 surface, so the corners outside the rounded button match the
// column; the unavailable colours are also mixed from it.
constexpr Color kColumn = platform::Rgb(16, 34, 62);

struct Tool {
  Icon icon;
  const char* word;
};

// The position in this table sets the file number: entry i becomes what number i + 1. The loop in
// AddToolButtons counts to 15, so it must match this table, and reordering entries renumbers the
// buttons.
const Tool kTools[] = {{icons::Segment, "Úsečka"},
                       {icons::Line, "Přímka"},
                       {icons::Ray, "Polopřímka"},
                       {icons::Perpendicular, "Kolmice"},
                       {icons::Parallel, "Rovnoběžka"},
                       {icons::Circle, "Kružnice"},
                       {icons::Midpoint, "Střed úsečky"},
                       {icons::Axis, "Osa úsečky"},
                       {icons::Intersection, "Průsečík"},
                       {icons::Triangle, "Trojúhelník"},
                       {icons::SymmetryCentre, "Střed souměrnosti"},
                       {icons::StepBack, "Krok zpět"},
                       {icons::Theorem, "Podle věty"},
                       {icons::Confirm, "Potvrdit"},
                       {icons::ImagePoint, "Obraz bodu"}};

Surface ToolButton(const Tool& tool, bool available) {
  Surface s(94, 32, kColumn);
  if (available) {
    GradientRoundRect(s, 1, 1, 92, 30, 7, kWhite, kCardShade);
    StrokeRoundRect(s, 1, 1, 92, 30, 7, 1.5, kCardEdge);
  } else {
    FillRoundRect(s, 1, 1, 92, 30, 7, Mix(kColumn, kGreyInk, 0.45));
    StrokeRoundRect(s, 1, 1, 92, 30, 7, 1, Mix(kColumn, kGreyInk, 0.7));
  }
  const Color ink = available ? kInk : Mix(kColumn, kGreyFace, 0.6);
  // The 16-pixel icon at y 8 is centred in the 32-pixel height, with 8 pixels above and below.
  // Only an available button draws it in the accent colour.
  tool.icon(s, 3, 8, 16, available ? kAccent : ink);
  // Every caption at the one caption size; a long one takes two lines.
  Block(s, tool.word, {22, 2, 69, 28}, Role::Caption, ink, Align::Left, Place::Middle, true);
  return s;
}

}  // namespace

void AddToolButtons(PictureSet& set) {
  for (int i = 0; i < 15; ++i) {
    const std::string stem = "Bitmap\\Games\\what" + TwoDigits(i + 1);
    // Each lambda captures its own index by value, so every file name draws its own tool. The _0
    // entry gets the unavailable look and _1 the available one.
    set[stem + "_0.bmp"] = [i] { return ToolButton(kTools[i], false); };
    set[stem + "_1.bmp"] = [i] { return ToolButton(kTools[i], true); };
  }
}

}  // namespace mediagen
