// The design of an exercise screen: its controls as they are made, placed by the layout.
#include "workspace/exercise_screen.h"

#include <algorithm>

#include "platform/color.h"
#include "platform/font.h"
#include "platform/text_render.h"

namespace workspace {

namespace {

using platform::Cursor;
using platform::Label;
using platform::PictureBox;

constexpr platform::Color kGrey = platform::Rgb(128, 128, 128);
constexpr platform::Color kToolBarGrey = platform::Rgb(224, 224, 224);
constexpr int kListRowHeight = 20;

// Places the label where the design says and draws it as white text on a transparent background. A
// wrapping label keeps its designed size, and any other label sizes itself to its caption.
void MakeWhiteLabel(Label& label, const LabelSpec& design) {
  label.Move(design.At.Left, design.At.Top, design.At.Width, design.At.Height);
  label.Back = platform::BackStyle::Transparent;
  label.ForeColor = platform::kWhite;
  label.MousePointer = Cursor::Standard;
  label.WordWrap = design.Wraps;
  label.SetFont(platform::Font{.Italic = design.Italic});
  label.SetCaption(design.Caption);
  label.SetAutoSize(!design.Wraps);
}

}  // namespace

// Line1, Circle1 and Text are made inside the board Pic, and SamplePic and Image1 inside the
// marking panel VPImage; the other controls sit on the screen itself.
ExerciseScreen::ExerciseScreen(const ScreenLayout& layout)
    : INadpis(Add<platform::ImageBox>("INadpis")),
      lbl1(Add<Label>("lbl1")),
      lblText1(Add<Label>("lblText1")),
      lblText2(Add<Label>("lblText2")),
      lblText3(Add<Label>("lblText3")),
      lblText4(Add<Label>("lblText4")),
      ImgHodnoceni(Add<platform::ImageBox>("ImgHodnoceni")),
      IHintS(Add<platform::ImageBox>("IHintS")),
      Pic(Add<PictureBox>("Pic")),
      Line1(Add<platform::LineShape>("Line1", &Pic)),
      Circle1(Add<platform::CircleShape>("Circle1", &Pic)),
      Text(Add<Label>("Text", &Pic)),
      MalaSipka(Add<PictureBox>("MalaSipka")),
      VPImage(Add<PictureBox>("VPImage")),
      SamplePic(Add<PictureBox>("SamplePic", &VPImage)),
      Image1(Add<platform::ImageBox>("Image1", &VPImage)),
      HidenPic(Add<PictureBox>("HidenPic")),
      Combo(Add<PictureBox>("Combo")),
      picPokracuj(Add<PictureBox>("picPokracuj")),
      layout_(layout) {
  BuildDesign();
  ConnectHandlers();
  ConnectInputs();
}

ExerciseScreen::~ExerciseScreen() = default;

void ExerciseScreen::BuildDesign() {
  BackColor = kGrey;
  MousePointer = Cursor::Standard;

  INadpis.Move(0, 0, 238, 80);
  INadpis.MousePointer = Cursor::Banner;
  PictureBox& check = PicTop.Add(1);
  check.Move(273, 5, 91, 75);
  check.SetBackColor(kToolBarGrey);
  check.MousePointer = Cursor::Action;

  BuildStatement();
  BuildLeftColumn();
  BuildBoard();
  BuildMarkingPanel();
  BuildList();

  // The continue button starts disabled; MakeContinueReady enables it once an example has been
  // checked.
  picPokracuj.Move(526, 457, 94, 23);
  picPokracuj.Enabled = false;
  picPokracuj.MousePointer = Cursor::Action;
}

void ExerciseScreen::BuildStatement() {
  MakeWhiteLabel(lbl1, layout_.Task);
  // Label1 exists only when the layout names a figure; otherwise it stays null, which
  // PlaceFigureName and the line below check.
  if (!layout_.FigureName.Caption.empty()) {
    Label1 = &Add<Label>("Label1");
    MakeWhiteLabel(*Label1, layout_.FigureName);
  }
  // lblZadani elements are numbered from 0 in the layout's order of givens.
  for (std::size_t i = 0; i < layout_.Givens.size(); ++i) {
    MakeWhiteLabel(lblZadani.Add(static_cast<int>(i)), layout_.Givens[i]);
  }
  // The sentence, the figure's name in it and the given values are one text to a pupil.
  if (!layout_.Givens.empty()) lbl1.ReadWith(lblZadani[0]);
  if (Label1 != nullptr) Label1->ReadWith(lbl1);
}

// The figure's name stands in the blank run of the task sentence, centred between its last word
// and the closing colon, whatever the widths of the fonts' blanks and letters.
void ExerciseScreen::PlaceFigureName() {
  // When the screen has no figure name, nothing is placed.
  if (Label1 == nullptr) return;
  const std::string& sentence = lbl1.Caption();
  const std::size_t colon = sentence.rfind(':');
  // Without a colon, or with the colon first, there is no run of blanks to centre in.
  if (colon == std::string::npos || colon == 0) return;
  // lastWord is the last non-blank before the colon; it is npos when only blanks precede the
  // colon.
  const std::size_t lastWord = sentence.find_last_not_of(' ', colon - 1);
  if (lastWord == std::string::npos) return;
  const platform::Font& font = lbl1.TextFont();
  // Both widths are measured from the start of the sentence in lbl1's font. Runs of 100 and 160
  // pixels and a label 40 pixels wide give a left of lbl1.Left + 100 + (160 - 100 - 40) / 2 =
  // lbl1.Left + 110.
  const int runStart = platform::MeasureText(font, sentence.substr(0, lastWord + 1));
  const int runEnd = platform::MeasureText(font, sentence.substr(0, colon));
  Label1->Left = lbl1.Left + runStart + (runEnd - runStart - Label1->Width) / 2;
}

void ExerciseScreen::BuildLeftColumn() {
  MakeWhiteLabel(lblText1, {layout_.Prompt, "", false, true});
  MakeWhiteLabel(lblText2, {{20, layout_.SecondPromptTop, 47, 16}, ""});

  // Step rows: description, input and unit; the first row's labels are made with the screen.
  Label* descriptions[] = {&lblText3, nullptr, nullptr};
  Label* units[] = {&lblText4, nullptr, nullptr};
  platform::TextBox** inputs[] = {&txtVstup, &txtVstup2, &txtVstup3};
  Label** moreLabels[] = {&lblText5, &lblText6, &lblText7, &lblText8};
  // At most three rows are built, however many the layout lists.
  for (std::size_t row = 0; row < layout_.Rows.size() && row < 3; ++row) {
    const StepRowSpec& design = layout_.Rows[row];
    if (row > 0) {
      // Rows 2 and 3 add their own labels: row index 1 makes lblText5 and lblText6, and row index
      // 2 makes lblText7 and lblText8, each stored through moreLabels at 2 * row - 2 and 2 * row -
      // 1.
      const std::string n = std::to_string(3 + 2 * row);
      descriptions[row] = *moreLabels[2 * row - 2] = &Add<Label>("lblText" + n);
      units[row] = *moreLabels[2 * row - 1] = &Add<Label>("lblText" + std::to_string(4 + 2 * row));
    }
    MakeWhiteLabel(*descriptions[row], {{layout_.Description.Left, design.Top,
                                         layout_.Description.Width, layout_.Description.Height},
                                        "",
                                        false,
                                        true});
    // Description and unit stay hidden until a step shows them.
    descriptions[row]->Hide();
    MakeWhiteLabel(*units[row], {{layout_.UnitLeft, design.Top, 47, 16}, ""});
    units[row]->Hide();
    // On a layout without inputs, the txtVstup pointers are not set here.
    if (!layout_.HasInputs) continue;
    platform::TextBox& box =
        Add<platform::TextBox>(row == 0 ? "txtVstup" : "txtVstup" + std::to_string(row + 1));
    // Every input has the same left edge and size, and only its top comes from the row.
    box.Move(127, design.InputTop, 28, 19);
    box.BackColor = kCream;
    box.Align = platform::Alignment::Center;
    box.MaxLength = layout_.InputMaxLength;
    box.MousePointer = Cursor::Action;
    box.Hide();
    *inputs[row] = &box;
  }
  // lblText9 is made only for a layout with a heading caption; StepRowLabels skips it when it is
  // absent.
  if (!layout_.RowsHeading.Caption.empty()) {
    lblText9 = &Add<Label>("lblText9");
    MakeWhiteLabel(*lblText9, layout_.RowsHeading);
    lblText9->Hide();
  }

  for (const ToolButtonSpec& design : layout_.ToolButtons) {
    PictureBox& button = cmd.Add(design.Index);
    button.Move(design.Left, design.Top, 94, 32);
    button.MousePointer = Cursor::Action;
    button.SetVisible(design.Visible);
  }
  // Sized to the highest button index plus one, so it can be indexed directly by a cmd index, and
  // filled with zeros.
  toolPictureOf_.assign(static_cast<std::size_t>(cmd.UBound() + 1), 0);

  ImgHodnoceni.Move(173, 404, 32, 32);
  ImgHodnoceni.MousePointer = Cursor::Action;
  IHintS.Move(201, 413, 15, 13);
  IHintS.Hide();
}

void ExerciseScreen::BuildBoard() {
  // The board has a fixed size and top; only its left comes from the layout.
  Pic.Move(layout_.BoardLeft, 98, 384, 335);
  Pic.MousePointer = Cursor::Cross;
  Pic.SetBackColor(platform::kWhite);
  Pic.Image().TextFont.Italic = true;

  Line1.X1 = layout_.RubberLineX1;
  Line1.Y1 = layout_.RubberLineY1;
  Line1.X2 = layout_.RubberLineX2;
  Line1.Y2 = layout_.RubberLineY2;
  // The rubber-band line and circle are dotted and stay hidden until a drag shows them.
  Line1.Border = platform::BorderStyle::Dot;
  Line1.Hide();
  Circle1.Move(layout_.RubberCircleLeft, layout_.RubberCircleTop, 57, 57);
  Circle1.Border = platform::BorderStyle::Dot;
  Circle1.Hide();
  Text.Move(layout_.ReadoutLeft, layout_.ReadoutTop, 39, 13);
  Text.ForeColor = platform::kRed;
  Text.BackColor = platform::kWhite;
  Text.WordWrap = layout_.ReadoutWraps;
  Text.SetFont(platform::Font{.Bold = true});
  Text.SetCaption("Label1");
  Text.SetAutoSize(true);
  // The red bold readout is kept inside the board and starts hidden.
  Text.KeepInside = true;
  Text.Hide();

  // Arrows at the board's edges: left and right below it, up and down beside it.
  const Place arrows[] = {
      {231, 428, 15, 9}, {592, 428, 15, 9}, {605, 104, 9, 15}, {605, 415, 9, 15}};
  // picSipka is indexed 1 to 4 in the order of the arrows above; Continue enables the same four
  // indices for a new example.
  for (int i = 1; i <= 4; ++i) {
    const Place& at = arrows[i - 1];
    PictureBox& arrow = picSipka.Add(i);
    arrow.Move(at.Left, at.Top, at.Width, at.Height);
    arrow.SetBackColor(platform::kWhite);
    arrow.MousePointer = Cursor::Action;
  }

  // The hidden picture has a fixed size; only its position comes from the layout.
  HidenPic.Move(layout_.HiddenBoardLeft, layout_.HiddenBoardTop, 45, 41);
  HidenPic.SetBackColor(platform::kWhite);
  HidenPic.Image().TextFont.Italic = true;
  HidenPic.Hide();
}

void ExerciseScreen::BuildMarkingPanel() {
  MalaSipka.Move(622, 340, 18, 28);
  MalaSipka.MousePointer = Cursor::Action;
  MalaSipka.Hide();
  VPImage.Move(325, 164, 315, 204);
  VPImage.MousePointer = Cursor::Arrow;
  SamplePic.Move(21, 24, 289, 177);
  SamplePic.SetBackColor(platform::kWhite);
  SamplePic.MousePointer = Cursor::Action;
  Image1.Move(0, layout_.CloseHandleTop, 19, 25);
  Image1.MousePointer = Cursor::Action;
  Image1.Tag = "1";
}

void ExerciseScreen::BuildList() {
  const int rows = layout_.ListRows;
  // The list is first sized for all of layout_.ListRows rows at the short width; OpenList later
  // resizes it to the rows it shows and the width it is given.
  Combo.Move(layout_.ListLeft, layout_.ListTop, kShortRowWidth + 4, kListRowHeight * rows + 4);
  Combo.SetBackColor(kCream);
  Combo.MousePointer = Cursor::Arrow;
  Combo.Hide();
  // ComboLabel rows are numbered from 1; row k's top is 1 + 20 * (k - 1), so row 3 starts at 41.
  for (int k = 1; k <= rows; ++k) {
    Label& row = ComboLabel.Add(k, &Combo);
    row.Move(1, 1 + kListRowHeight * (k - 1), kShortRowWidth, kListRowHeight);
    row.Align = platform::Alignment::Center;
    row.Back = platform::BackStyle::Opaque;
    row.BackColor = kCream;
    row.ForeColor = platform::kBlack;
    row.MousePointer = Cursor::Action;
    row.SetCaption("Label2");
  }
}

platform::TextBox* ExerciseScreen::Input(int row) const {
  platform::TextBox* const inputs[] = {txtVstup, txtVstup2, txtVstup3};
  // Rows 0 to 2 give their input, which is null on a layout without inputs; any other row gives
  // null.
  return row >= 0 && row < 3 ? inputs[row] : nullptr;
}

std::vector<Label*> ExerciseScreen::StepRowLabels() const {
  std::vector<Label*> labels;
  // The labels come in the order lblText3 to lblText9, leaving out any that this layout did not
  // make.
  for (Label* l : {&lblText3, &lblText4, lblText5, lblText6, lblText7, lblText8, lblText9}) {
    if (l) labels.push_back(l);
  }
  return labels;
}

// Moves the unit label and the first input down to the last line of a wrapped description. A
// three-line description at top 200, with a line height of 16, puts the unit at 232, and the input
// keeps its designed offset of InputTop - Top from it.
void ExerciseScreen::PlaceFirstRowBesideDescription() {
  if (layout_.Rows.empty()) return;
  const StepRowSpec& design = layout_.Rows.front();
  // An empty caption counts as one line, so the top stays that of the description.
  const auto lines = static_cast<int>(std::max<std::size_t>(1, lblText3.Lines().size()));
  const int top = lblText3.Top + (lines - 1) * platform::LineHeight(lblText3.TextFont());
  lblText4.Top = top;
  if (txtVstup) txtVstup->Top = top + design.InputTop - design.Top;
}

}  // namespace workspace
