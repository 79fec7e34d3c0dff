// The results-table screen and the title pictures of the exercise types.
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/style.h"
#include "tools/mediagen/text_blocks.h"
#include "tools/mediagen/texts.h"

namespace mediagen {

using namespace palette;

namespace {

struct Column {
  int left, width;
  const char* heading;
};
constexpr Column kColumns[] = {{32, 50, "Pořadí"},
                               {91, 260, "Jméno"},
                               {376, 70, "Dobře"},
                               {464, 70, "Chybně"},
                               {544, 70, "Známka"}};

Surface TableBackground() {
  Surface s(640, 480);
  Desk(s);
  // The heading stays clear of the back button at x 546.
  Block(s, "Nejlepší výsledky", {256, 16, 280, 30}, Role::Heading, kWhite);
  Block(s, "Prvních deset řešitelů tohoto typu úlohy", {258, 48, 180, 40}, Role::Body, kHighlight);
  // The column headings stand right above the first row, whose labels are at 165.
  Card(s, 20, 118, 604, 350, false, 16);
  for (const Column& column : kColumns) {
    Block(s, column.heading, {column.left - 8, 128, column.width + 16, 20}, Role::Label, kInk,
          Align::Centre);
  }
  s.FillRect(22, 157, 600, 1, kCardEdge);
  // Light rows keep the black row texts readable; every other one is tinted.
  for (int row = 0; row < 10; ++row) {
    int y = 165 + 30 * row;
    s.FillRect(26, y - 5, 592, 30, row % 2 == 0 ? kPaper : Mix(kPaper, kCardShade, 0.5));
  }
  return s;
}

// The title box of an exercise screen and of the results table: the topic, the type's name (on two
// lines where it is long) and a badge that says a click opens the help.
Surface TypeTitle(int type) {
  Surface s(238, 80);
  Desk(s);
  Card(s, 5, 6, 226, 68, false, 12);
  Block(s, TopicName(TopicOfType(type)), {16, 11, 180, 16}, Role::Note, kSoftInk);
  HelpBadge(s, {215, 20}, 8);
  Block(s, TypeName(type), {16, 28, 206, 44}, Role::Name, kInk, Align::Left, Place::Middle, true);
  return s;
}

}  // namespace

void AddTablePictures(PictureSet& set) {
  set["Bitmap\\Tab\\bckg.bmp"] = TableBackground;
  for (int type = 1; type <= 20; ++type) {
    set["Bitmap\\Tab\\bckg_" + TwoDigits(type) + ".bmp"] = [type] { return TypeTitle(type); };
  }
}

}  // namespace mediagen
