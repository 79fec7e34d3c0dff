/*
 * Tests the headless screen controls. Picture boxes keep their drawing when hidden or covered, and
 * showing one paints it again. A line shape is drawn over a board without touching its image.
 * Labels size and wrap to their caption. Message boxes are answered by a responder, the default,
 * keys or clicks. Pictures, picture clips and the full-screen switch are checked as well. Most
 * tests build BoardForm through App().FormOf and read back either the frame from
 * App().ComposeFrame() or a box's own Image().
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "platform/application.h"
#include "platform/image_box.h"
#include "platform/label.h"
#include "platform/message_box.h"
#include "platform/picture.h"
#include "platform/picture_box.h"
#include "platform/shapes.h"
#include "platform/test_driver.h"

namespace platform {
namespace {

// A grey form with a white 50 x 40 board at (100, 100) that counts its paints, a hidden line
// across the board's row 5, and a red 30 x 30 cover at (90, 90). The cover overlaps the board's
// corner from 100 to 119 on both axes, and the tests expect it to show in front of the board.
class BoardForm : public Form {
 public:
  PictureBox* board = nullptr;
  PictureBox* cover = nullptr;
  LineShape* band = nullptr;
  int paints = 0;

 protected:
  void FormLoad() override {
    BackColor = Rgb(128, 128, 128);
    board = &Add<PictureBox>("Pic");
    board->Move(100, 100, 50, 40);
    board->SetBackColor(kWhite);
    // Each paint of the board adds one here; ShowingAPictureBoxPaintsIt reads the count before and
    // after.
    board->OnPaint = [this] { ++paints; };
    // The line's ends are in board coordinates, so row 5 of the board is row 105 of the frame.
    band = &Add<LineShape>("Line1", board);
    band->X1 = 0;
    band->Y1 = 5;
    band->X2 = 49;
    band->Y2 = 5;
    band->Hide();
    cover = &Add<PictureBox>("Cover");
    cover->Move(90, 90, 30, 30);
    cover->SetBackColor(kRed);
  }
};

// The board lies at (100, 100), so its image point (30, 15) is frame point (130, 115), while (105,
// 115) falls inside the cover.
TEST(Screen, PictureBoxKeepsItsDrawingAcrossHidingAndCovering) {
  TestDriver driver;
  auto& f = App().FormOf<BoardForm>();
  f.Hide();
  // Drawing and reading work while the screen is hidden.
  f.board->Image().Line(0, 15, 50, 15, kBlack);
  EXPECT_EQ(f.board->Image().Point(10, 15), kBlack);
  f.Show();
  f.board->Hide();
  f.board->Show();
  // The board was hidden and shown again before this frame is composed, so the stroke must outlive
  // that.
  const Surface& frame = App().ComposeFrame();
  EXPECT_EQ(frame.Point(130, 115), kBlack);  // the stroke, at the board's place
  EXPECT_EQ(frame.Point(105, 115), kRed);    // covered by the control in front of it
  EXPECT_EQ(frame.Point(50, 50), Rgb(128, 128, 128));
  f.cover->Hide();
  // Once the cover is hidden, the board's stroke at image column 5 shows at frame point (105,
  // 115).
  EXPECT_EQ(App().ComposeFrame().Point(105, 115), kBlack);
}

// Each SetPicture copies the shared face as it is at that moment over whatever the image holds.
TEST(Screen, SettingThePictureAgainDrawsItAgainOverWhatWasDrawnOrChanged) {
  TestDriver driver;
  auto& f = App().FormOf<BoardForm>();
  auto face = std::make_shared<Surface>(50, 40, Rgb(0, 160, 0));
  f.board->SetPicture(face);
  f.board->Image().Line(0, 15, 50, 15, kBlack);
  f.board->SetPicture(face);
  EXPECT_EQ(f.board->Image().Point(10, 15), Rgb(0, 160, 0));  // the stroke is painted over
  face->FillRect(0, 0, 50, 40, Rgb(0, 0, 200));
  f.board->SetPicture(face);
  EXPECT_EQ(f.board->Image().Point(10, 15), Rgb(0, 0, 200));  // the picture as it is now
  // The board is widened to 60 before the picture is set again, so the image must be rebuilt at
  // the new size.
  f.board->Move(100, 100, 60, 40);
  f.board->SetPicture(face);
  EXPECT_EQ(f.board->Image().Width(), 60);  // the image follows the control's new size
}

// The band runs along board row 5, so frame point (130, 105) is board point (30, 5); the board's
// image must stay white there.
TEST(Screen, RubberBandIsDrawnAboveThePictureNeverIntoIt) {
  TestDriver driver;
  auto& f = App().FormOf<BoardForm>();
  f.Show();
  f.band->Show();
  EXPECT_EQ(App().ComposeFrame().Point(130, 105), kBlack);
  EXPECT_EQ(f.board->Image().Point(30, 5), kWhite);
  f.band->Hide();
  EXPECT_EQ(App().ComposeFrame().Point(130, 105), kWhite);
  EXPECT_EQ(f.band->X2, 49);  // ends kept while hidden
}

// Hiding and then showing the board must add exactly one paint, and Refresh one more.
TEST(Screen, ShowingAPictureBoxPaintsIt) {
  TestDriver driver;
  auto& f = App().FormOf<BoardForm>();
  f.Show();
  const int before = f.paints;
  f.board->Hide();
  f.board->Show();
  EXPECT_EQ(f.paints, before + 1);
  f.board->Refresh();
  EXPECT_EQ(f.paints, before + 2);
}

// one_line is the height of a single auto-sized line; once the width is held at 60, the height
// must be that many times the number of wrapped lines.
TEST(Screen, LabelAutoSizesAndWrapsAtWordBoundaries) {
  TestDriver driver;
  Form& f = App().FormOf<BoardForm>();
  Label& l = f.Add<Label>("lbl");
  l.SetAutoSize(true);
  l.SetCaption("ABC");
  const int one_line = l.Height;
  EXPECT_GT(l.Width, 10);
  l.WordWrap = true;
  l.Width = 60;
  l.SetCaption("Zvol, kterou úsečkou začneš.");
  EXPECT_EQ(l.Width, 60);
  EXPECT_GE(l.Lines().size(), 2u);
  EXPECT_EQ(l.Height, one_line * static_cast<int>(l.Lines().size()));
}

// With no responder set, the YesNo question is answered Yes; once a responder is set, it sees the
// title and text and its answer is returned.
TEST(Screen, MessageBoxIsAnsweredHeadlessByTheResponderOrTheDefault) {
  TestDriver driver;
  EXPECT_EQ(MsgBox("Opravdu?", "Konec", MsgButtons::YesNo, MsgIcon::Question), MsgResult::Yes);
  std::string seen;
  SetMessageBoxResponder([&](const MsgBoxRequest& r) {
    seen = r.title + ": " + r.text;
    return MsgResult::No;
  });
  EXPECT_EQ(MsgBox("Opravdu?", "Konec", MsgButtons::YesNo, MsgIcon::Question), MsgResult::No);
  EXPECT_EQ(seen, "Konec: Opravdu?");
}

// Where a surface's pixels of one kind lie within a rectangle.
struct Ink {
  // The corners start beyond any pixel, so a search that finds nothing leaves Right below Left;
  // the tests read that as no ink.
  int Left = 1 << 20, Top = 1 << 20, Right = -1, Bottom = -1;
};
// Scans the half-open rectangle from (x0, y0) up to (x1, y1) and widens the box to every pixel
// that kind accepts.
template <class Kind>
Ink InkWhere(const Surface& s, int x0, int y0, int x1, int y1, Kind kind) {
  Ink ink;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      if (!kind(s.Point(x, y))) continue;
      ink = {std::min(ink.Left, x), std::min(ink.Top, y), std::max(ink.Right, x),
             std::max(ink.Bottom, y)};
    }
  }
  return ink;
}
bool Whitish(Color c) {
  return RedOf(c) > 200 && GreenOf(c) > 200 && BlueOf(c) > 200;
}
// A channel sum below 400 counts as dark; mid grey Rgb(128, 128, 128) sums to 384, so it counts
// too.
bool Dark(Color c) {
  return RedOf(c) + GreenOf(c) + BlueOf(c) < 400;
}
// The columns of a box's button frame on its middle row, up to the face inside.
int FrameWidth(const PictureBox& button) {
  const Surface& image = button.Image();
  const Color inside = image.Point(6, button.Height / 2);
  int x = 0;
  while (image.Point(x, button.Height / 2) != inside) ++x;
  return x;
}
// Names every picture box among the form's controls; other controls are skipped, and a repeated
// name keeps the last box.
std::map<std::string, PictureBox*> PicturesOf(Form& box) {
  std::map<std::string, PictureBox*> pictures;
  for (const auto& control : box.Controls()) {
    if (auto* picture = dynamic_cast<PictureBox*>(control.get())) {
      pictures[control->Name()] = picture;
    }
  }
  return pictures;
}

// The quit question drawn by the program: in the middle of the screen, its title clear of the
// box's edge, each button's caption in the middle of the button, and each way of answering it.
TEST(Screen, MessageBoxLooksLikeTheProgramAndTakesEachAnswer) {
  TestDriver driver;
  struct Case {
    const char* how;
    MsgResult expected;
  };
  const Case cases[] = {{"Yes", MsgResult::Yes},
                        {"No", MsgResult::No},
                        {"Enter", MsgResult::Yes},
                        {"Escape", MsgResult::No}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    std::optional<MsgResult> answer;
    Form& box = ShowMessageBox({"Opravdu chcete ukončit tento program?", "Ukončení aplikace",
                                MsgButtons::YesNo, MsgIcon::Question},
                               answer);
    // The box's middle must lie within one pixel of (320, 240), the middle of the 640 x 480
    // design.
    EXPECT_NEAR(box.Left + box.Width / 2, 320, 1);
    EXPECT_NEAR(box.Top + box.Height / 2, 240, 1);
    std::map<std::string, PictureBox*> controls = PicturesOf(box);
    ASSERT_TRUE(controls.count("Face") && controls.count("Yes") && controls.count("No"));
    // The title's white letters begin a margin away from the box's left edge, inside its band.
    const Surface& face = controls["Face"]->Image();
    // The title is looked for in the top 30 rows of the box's face.
    const Ink title = InkWhere(face, 0, 0, face.Width(), 30, Whitish);
    ASSERT_GE(title.Right, title.Left) << "no title";
    EXPECT_GE(title.Left, 10);
    EXPECT_GE(title.Top, 6);
    for (const char* name : {"Yes", "No"}) {
      const PictureBox& button = *controls[name];
      const Ink caption = InkWhere(button.Image(), 0, 0, button.Width, button.Height, Dark);
      ASSERT_GE(caption.Right, caption.Left) << name << " has no caption";
      // For a 60-wide button, the caption's ink must centre within 1 of column 29.5.
      EXPECT_NEAR((caption.Left + caption.Right) / 2.0, (button.Width - 1) / 2.0, 1.0) << name;
      EXPECT_NEAR((caption.Top + caption.Bottom) / 2.0, (button.Height - 1) / 2.0, 1.0) << name;
    }
    // Yes, the answer Enter gives, is marked as the default.
    EXPECT_GT(FrameWidth(*controls["Yes"]), FrameWidth(*controls["No"]));
    // Only the first case, a click on Yes, saves the picture of the box.
    if (c.expected == MsgResult::Yes && std::string(c.how) == "Yes") {
      EXPECT_TRUE(driver.SavePng(std::string(PLATFORM_TEST_OUTPUT_DIR) + "/quit_question.png"));
    }
    const std::string how = c.how;
    if (how == "Enter") {
      driver.KeyDown(kKeyReturn);
    } else if (how == "Escape") {
      driver.KeyDown(kKeyEscape);
    } else {
      // In the other cases, how names the button to click.
      driver.Click(*controls[how]);
    }
    EXPECT_EQ(answer, c.expected);
    // The box is closed and time is advanced before the next case opens another box.
    box.Unload();
    driver.Advance(10);
  }
}

// A box with OK alone, as at start and after a failed save, marks OK as the answer Enter gives,
// as the question marks its Yes.
TEST(Screen, TheOnlyButtonOfABoxIsMarkedAsTheDefault) {
  // Both frame widths are measured on the question before it is closed; the lone OK must then
  // match the wider, marked one.
  TestDriver driver;
  std::optional<MsgResult> asked, told;
  Form& question = ShowMessageBox({"Opravdu chcete ukončit tento program?", "Ukončení aplikace",
                                   MsgButtons::YesNo, MsgIcon::Question},
                                  asked);
  std::map<std::string, PictureBox*> answers = PicturesOf(question);
  ASSERT_TRUE(answers.count("Yes") && answers.count("No"));
  const int marked = FrameWidth(*answers["Yes"]);
  const int plain = FrameWidth(*answers["No"]);
  question.Unload();
  driver.Advance(10);
  Form& message = ShowMessageBox(
      {"Chybí soubor Errors.dat.", "Chyba", MsgButtons::Ok, MsgIcon::Exclamation}, told);
  std::map<std::string, PictureBox*> ok = PicturesOf(message);
  ASSERT_TRUE(ok.count("Ok"));
  EXPECT_EQ(FrameWidth(*ok["Ok"]), marked);
  EXPECT_GT(marked, plain);
  driver.KeyDown(kKeyReturn);
  EXPECT_EQ(told, MsgResult::Ok);
  message.Unload();
  driver.Advance(10);
}

// A picture that cannot be found still loads as a non-null empty picture, and its path is appended
// to MissingPictures.
TEST(Screen, MissingOrBrokenPicturesAreEmptyAndReported) {
  TestDriver driver;
  const std::string path = testing::TempDir() + "/no_such_picture.bmp";
  auto p = LoadPicture(path);
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->Empty());
  ASSERT_FALSE(MissingPictures().empty());
  EXPECT_EQ(MissingPictures().back(), path);
}

// A 30 x 5 strip cut into 3 gives cells 10 wide, and cell 3 lies past the end, so it is empty. A 5
// x 30 strip is cut into rows instead, so cell 1 is rows 10 to 19 and its point (4, 9) has that
// band's colour.
TEST(Screen, PictureClipCutsRowsAndColumns) {
  auto row = std::make_shared<Surface>(30, 5);
  for (int i = 0; i < 3; ++i) row->FillRect(i * 10, 0, 10, 5, Rgb(i, 0, 0));
  PictureClip clip;
  clip.SetPicture(row, 3);
  EXPECT_EQ(clip.Cell(2)->Width(), 10);
  EXPECT_EQ(clip.Cell(2)->Point(0, 0), Rgb(2, 0, 0));
  EXPECT_TRUE(clip.Cell(3)->Empty());
  auto column = std::make_shared<Surface>(5, 30);
  for (int i = 0; i < 3; ++i) column->FillRect(0, i * 10, 5, 10, Rgb(0, i, 0));
  clip.SetPicture(column, 3);
  EXPECT_EQ(clip.Cell(1)->Point(4, 9), Rgb(0, 1, 0));
}

// The headless switch succeeds by default and fails once told so; it is set back to working so
// that later tests find it as before.
TEST(Screen, FullScreenSwitchCanFailHeadless) {
  TestDriver driver;
  EXPECT_TRUE(App().EnterFullScreen());
  App().SetHeadlessFullScreenWorks(false);
  EXPECT_FALSE(App().EnterFullScreen());
  App().SetHeadlessFullScreenWorks(true);
}

}  // namespace
}  // namespace platform
