#pragma once
// The one look of the program: a deep-blue desk, light cards, warm orange for what is
// highlighted, and DejaVu Sans captions.
#include <functional>
#include <string>

#include "platform/color.h"
#include "tools/mediagen/paint.h"

namespace mediagen {

namespace palette {
inline constexpr Color kDeskTop = platform::Rgb(28, 62, 104);
inline constexpr Color kDeskBottom = platform::Rgb(17, 38, 70);
inline constexpr Color kCard = platform::Rgb(236, 244, 252);
inline constexpr Color kCardShade = platform::Rgb(204, 222, 242);
inline constexpr Color kCardEdge = platform::Rgb(120, 160, 205);
inline constexpr Color kInk = platform::Rgb(22, 44, 80);
inline constexpr Color kSoftInk = platform::Rgb(70, 92, 125);
inline constexpr Color kHighlight = platform::Rgb(255, 214, 102);
inline constexpr Color kHighlightShade = platform::Rgb(255, 176, 46);
inline constexpr Color kHighlightEdge = platform::Rgb(214, 118, 0);
inline constexpr Color kPaper = platform::Rgb(255, 251, 238);
inline constexpr Color kAccent = platform::Rgb(232, 96, 44);
inline constexpr Color kGreen = platform::Rgb(46, 160, 90);
inline constexpr Color kRed = platform::Rgb(210, 50, 50);
inline constexpr Color kGreyFace = platform::Rgb(206, 211, 218);
inline constexpr Color kGreyInk = platform::Rgb(140, 147, 158);
inline constexpr Color kWhite = platform::kWhite;
}  // namespace palette

// Draws an icon into the square box (x, y, size) in the colour c.
using Icon = std::function<void(Surface&, double x, double y, double size, Color c)>;

// The screen ground: the desk gradient with a faint grid like squared paper, drawn as if s lay at
// (left, top) of a 640 x 480 screen, so a button's corners match the screen behind it.
void Desk(Surface& s, int left = 0, int top = 0);
// The banner at (5, 6), 539 x 75 that opens help: a light card with a title and a subtitle.
void Banner(Surface& s, const std::string& title, const std::string& subtitle);
// A round badge with a question mark: a click here opens the help.
void HelpBadge(Surface& s, Point centre, double radius);
// A light card (or its highlighted look) with a soft shadow.
void Card(Surface& s, double x, double y, double w, double h, bool highlighted, double radius = 10);
// Done: sunk like Unavailable, its word still clear, for a step that is over.
enum class Look { Plain, Highlighted, Unavailable, Done };
// A 91 x 75 button of a tool bar at (left, top) of its screen: icon above, word below; without
// an icon the words take the whole face.
Surface BigButton(const Icon& icon, const std::string& word, Look look, int left, int top);
// The program's name as a small logo: a compass-and-triangle mark and "Rýsenka".
void Logo(Surface& s, double x, double y, double size);

}  // namespace mediagen
