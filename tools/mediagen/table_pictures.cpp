// The results-table screen and the title pictures of the exercise types.
#include "tools/mediagen/pictures.h"
#include "tools/mediagen/style.h"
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
  Text(s, "Nejlepší výsledky", 256, 22, TextFont(15, true), kWhite);
  Text(s, "Prvních deset řešitelů", 258, 48, TextFont(10.5), kHighlight);
  Text(s, "tohoto typu úlohy", 258, 64, TextFont(10.5), kHighlight);
  // The column headings stand right above the first row, whose labels are at 165.
  Card(s, 20, 118, 604, 350, false, 16);
  for (const Column& column : kColumns) {
    CentredText(s, column.heading, column.left + column.width / 2, 128, TextFont(10.5, true), kInk);
  }
  s.FillRect(22, 157, 600, 1, kCardEdge);
  // Light rows keep the black row texts readable; every other one is tinted.
  for (int row = 0; row < 10; ++row) {
    int y = 165 + 30 * row;
    s.FillRect(26, y - 5, 592, 30, row % 2 == 0 ? kPaper : Mix(kPaper, kCardShade, 0.5));
  }
  return s;
}

Surface TypeTitle(int type) {
  Surface s(238, 80);
  Desk(s);
  Card(s, 5, 6, 226, 68, false, 12);
  Text(s, TopicName(TopicOfType(type)), 16, 13, TextFont(10.5), kSoftInk);
  const platform::Font name =
      TextFont(TextWidth(TypeName(type), TextFont(12, true)) > 180 ? 9.5 : 12, true);
  Text(s, TypeName(type), 16, 32, name, kInk);
  Text(s, "? nápověda", 16, 54, TextFont(8.5), kAccent);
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
