// The six exercise screens' layout tables.
#include "workspace/layout.h"

namespace workspace {

namespace {

// The short prompt is the quadrilateral screens' default and what exercise type 1 sees on
// Troj1Form; the long one, which also names heights and medians, serves the triangle screens
// otherwise.
constexpr const char* kShortMarkingPrompt = "Označ strany (resp. úhly), které jsou zadány:";
constexpr const char* kLongMarkingPrompt =
    "Označ strany (resp. úhly, výšky, těžnice), které jsou zadány:";
constexpr const char* kTriangleFirstPrompt =
    "Nejprve narýsuješ stranu trojúhelníka. Zvol, kterou úsečkou začneš.";
constexpr const char* kQuadrilateralFirstPrompt =
    "Nejprve zvol trojúhelník, kterým začneš konstrukci.";

// Statement labels in the classic pattern: an italic letter, then its value, alternating.
std::vector<LabelSpec> Givens(const std::vector<Place>& places) {
  // Even indices become italic letters and odd ones their values, the last value without the
  // trailing comma. Six places give a, "= 35 mm, ", b, "= 35 mm, ", c, "= 35 mm". The letter index
  // (i / 2) % 5 reaches e with ten places and would start again at a from the eleventh.
  static const char* const kLetters[] = {"a", "b", "c", "d", "e"};
  std::vector<LabelSpec> labels;
  for (std::size_t i = 0; i < places.size(); ++i) {
    const bool letter = i % 2 == 0;
    const bool last = i + 1 == places.size();
    // The third initializer is Italic, so only letters are italic; Wraps stays false, so each
    // label fits its text.
    labels.push_back(
        {places[i], letter ? kLetters[(i / 2) % 5] : (last ? "= 35 mm" : "= 35 mm, "), letter});
  }
  return labels;
}

// Letter boxes are 15 x 16 and value boxes 52 x 16 pixels; only the corner differs from screen to
// screen.
Place LetterAt(int left, int top) {
  return {left, top, 15, 16};
}
Place ValueAt(int left, int top) {
  return {left, top, 52, 16};
}

// What the two triangle screens share.
ScreenLayout TriangleScreen() {
  // Fields shared by Troj1Form and Troj2Form; each maker then sets its own givens, rubber-band and
  // readout places, hidden board and list place.
  ScreenLayout s;
  // The run of spaces in the caption leaves the gap where the FigureName label at left 128 stands.
  s.Task = {{20, 112, 147, 16}, "Sestroj trojúhelník             :"};
  s.FigureName = {{128, 112, 34, 16}, "ABC", true};
  s.Prompt = {20, 204, 189, 53};
  s.SecondPromptTop = 260;
  s.FirstPrompt = kTriangleFirstPrompt;
  // One step row: the description and unit labels at top 352 and the input one pixel lower. The
  // Description top of 0 is not used, because each row gives its own top.
  s.Rows = {{352, 353}};
  s.Description = {16, 0, 109, 37};
  s.UnitLeft = 158;
  // Only buttons 1 and 5 are visible at creation; buttons 2 to 4 start hidden.
  s.ToolButtons = {
      {1, 16, 280, true},   {2, 111, 280, false}, {3, 16, 312, false},
      {4, 111, 312, false}, {5, 16, 404, true},
  };
  s.ToolPictures = {1, 3, 4, 5, 6, 12};
  // The load disables button 1 with the "not available" picture of tool picture 1, and button 5,
  // the default step-back button, with that of picture 12.
  s.StartButtons = {{1, 1}, {5, 12}};
  s.PanLimit = 120;
  return s;
}

// What the general quadrilateral and trapezoid screens share.
ScreenLayout QuadrilateralScreen() {
  ScreenLayout s;
  s.Prompt = {20, 200, 185, 33};
  s.SecondPromptTop = 232;
  s.FirstPrompt = kQuadrilateralFirstPrompt;
  // Three step rows 18 pixels apart. Each input sits one pixel below its labels, except in the
  // first row, where both share top 336.
  s.Rows = {{336, 336}, {354, 355}, {372, 373}};
  s.Description = {16, 0, 113, 37};
  // Button 6 is the one the three inputs make available, so StartButtons also disables it at the
  // start with the picture of tool picture 14.
  s.ConfirmButton = 6;
  s.ToolButtons = {
      {1, 16, 248, true},   {2, 111, 248, false}, {3, 16, 280, false},
      {4, 111, 280, false}, {5, 16, 404, true},   {6, 111, 404, false},
  };
  s.ToolPictures = {10, 3, 4, 5, 6, 12, 14, 13};
  s.StartButtons = {{1, 10}, {5, 12}, {6, 14}};
  s.RubberLineX1 = 64;
  s.RubberLineY1 = 32;
  s.RubberLineX2 = 168;
  s.RubberLineY2 = 32;
  s.RubberCircleLeft = 64;
  s.RubberCircleTop = 56;
  s.ReadoutWraps = true;
  s.HiddenBoardLeft = 220;
  s.HiddenBoardTop = 32;
  s.ListRows = 6;
  s.MarkingPrompt = kShortMarkingPrompt;
  s.ResultsButtonHidesList = true;
  // Quadrilateral boards pan up to 180 pixels instead of the triangle screens' 120.
  s.PanLimit = 180;
  return s;
}

ScreenLayout MakeTroj1Form() {
  ScreenLayout s = TriangleScreen();
  s.Name = "Troj1Form";
  s.Givens = Givens({LetterAt(20, 128), ValueAt(44, 128), LetterAt(100, 128), ValueAt(132, 128),
                     LetterAt(20, 144), ValueAt(52, 144)});
  s.RubberLineX1 = 92;
  s.RubberLineY1 = 12;
  s.RubberLineX2 = 196;
  s.RubberLineY2 = 12;
  s.RubberCircleLeft = 92;
  s.RubberCircleTop = 36;
  s.ReadoutLeft = 180;
  s.ReadoutTop = 8;
  s.HiddenBoardLeft = 180;
  s.HiddenBoardTop = 20;
  s.ListLeft = 372;
  s.ListTop = 444;
  s.ListRows = 3;
  s.MarkingPrompt = kLongMarkingPrompt;
  // MarkingPromptFor returns the first matching exception, so exercise type 1 gets the short
  // prompt and every other type gets the long one.
  s.MarkingPromptExceptions = {{1, kShortMarkingPrompt}};
  // The tab opens the panel on a press rather than a click, only on this screen.
  s.PanelOpensOnPress = true;
  s.HintPicture = "Bitmap\\Games\\new_hin2.bmp";
  return s;
}

ScreenLayout MakeTroj2Form() {
  ScreenLayout s = TriangleScreen();
  s.Name = "Troj2Form";
  s.Givens = Givens({LetterAt(20, 128), ValueAt(48, 128), LetterAt(96, 128), ValueAt(140, 128),
                     LetterAt(20, 144), ValueAt(64, 144)});
  // The subscripts of heights and medians.
  s.Givens.push_back({{32, 132, 7, 13}, "a", true});
  s.Givens.push_back({{108, 132, 7, 13}, "b", true});
  s.Givens.push_back({{32, 148, 7, 13}, "c", true});
  // 0 lifts the input length limit.
  s.InputMaxLength = 0;
  s.RubberLineX1 = 52;
  s.RubberLineY1 = 20;
  s.RubberLineX2 = 180;
  s.RubberLineY2 = 20;
  s.RubberCircleLeft = 64;
  s.RubberCircleTop = 56;
  s.ReadoutLeft = 180;
  s.ReadoutTop = 36;
  s.HiddenBoardLeft = 204;
  s.HiddenBoardTop = 32;
  s.ListLeft = 372;
  s.ListTop = 440;
  s.ListRows = 6;
  s.MarkingPrompt = kLongMarkingPrompt;
  s.CloseHandleTop = 180;
  s.ArrowDoubleClickHover = true;
  return s;
}

ScreenLayout MakeCtyrUForm() {
  ScreenLayout s = QuadrilateralScreen();
  s.Name = "CtyrUForm";
  s.Task = {{24, 104, 156, 16}, "Sestroj čtyřúhelník               :"};
  s.FigureName = {{136, 104, 44, 16}, "ABCD", true};
  // Ten places give the letters a to e.
  s.Givens = Givens({LetterAt(24, 120), ValueAt(52, 120), LetterAt(100, 120), ValueAt(144, 120),
                     LetterAt(24, 136), ValueAt(52, 136), LetterAt(104, 136), ValueAt(136, 136),
                     LetterAt(24, 152), ValueAt(52, 152)});
  s.UnitLeft = 162;
  // The heading wraps in a 189 x 17 box at top 316, just above the first step row at 336.
  s.RowsHeading = {{16, 316, 189, 17}, "Délky úseček a velikosti úhlů :", false, true};
  s.ReadoutLeft = 184;
  s.ReadoutTop = 44;
  s.ListLeft = 248;
  s.ListTop = 456;
  return s;
}

ScreenLayout MakeLichoForm() {
  ScreenLayout s = QuadrilateralScreen();
  s.Name = "LichoForm";
  s.Task = {{20, 112, 160, 16}, "Sestroj lichoběžník               :"};
  s.FigureName = {{135, 112, 44, 16}, "ABCD", true};
  s.Givens = Givens({LetterAt(20, 128), ValueAt(48, 128), LetterAt(96, 128), ValueAt(140, 128),
                     LetterAt(20, 144), ValueAt(48, 144), LetterAt(100, 144), ValueAt(132, 144)});
  s.UnitLeft = 158;
  s.RowsHeading = {{16, 316, 185, 17}, "Délky úseček a velikosti úhlů :", false, true};
  s.ReadoutLeft = 224;
  s.ReadoutTop = 40;
  s.ListLeft = 452;
  s.ListTop = 440;
  // While closing, the live sample figure stays shown through the second frame instead of the
  // first.
  s.SampleHiddenAfterFrame = 2;
  return s;
}

ScreenLayout MakeRovnoForm() {
  ScreenLayout s = QuadrilateralScreen();
  s.Name = "RovnoForm";
  s.Task = {{20, 112, 166, 16}, "Sestroj rovnoběžník               :"};
  s.FigureName = {{140, 112, 44, 16}, "ABCD", true};
  s.Givens = Givens({LetterAt(20, 128), ValueAt(48, 128), LetterAt(96, 128), ValueAt(140, 128),
                     LetterAt(20, 144), ValueAt(64, 144)});
  s.Prompt = {20, 200, 193, 33};
  // The rows move 16 pixels up to make room for the two-line heading (height 33, from 284 to 317).
  s.Rows = {{320, 320}, {338, 339}, {356, 357}};
  s.UnitLeft = 158;
  s.RowsHeading = {{16, 284, 173, 33}, "Doplň délky úseček a velikosti úhlů :", false, true};
  // This screen has only four tool buttons, so it moves confirm and step back to 4 and 3 and
  // disables 1, 3 and 4 at the start.
  s.ConfirmButton = 4;
  s.StepBackButton = 3;
  s.ToolButtons = {
      {1, 16, 248, true}, {2, 111, 248, false}, {3, 16, 404, true}, {4, 111, 404, false}};
  s.ToolPictures = {10, 13, 11, 15, 12, 14};
  s.StartButtons = {{1, 10}, {3, 12}, {4, 14}};
  s.BoardLeft = 224;
  s.ReadoutLeft = 180;
  s.ReadoutTop = 36;
  s.ListLeft = 372;
  s.ListTop = 416;
  s.ListRows = 8;
  return s;
}

ScreenLayout MakeTecnyForm() {
  ScreenLayout s;
  s.Name = "TecnyForm";
  // Built from the defaults rather than a shared base. The task is a wrapping 188 x 64 box, and
  // FigureName stays at its default, so no Label1 is made.
  s.Task = {{20, 96, 188, 64}, "", false, true};
  // Two italic given labels with empty captions.
  s.Givens = {{LetterAt(20, 160), "", true}, {LetterAt(96, 160), "", true}};
  s.Prompt = {20, 204, 161, 53};
  s.SecondPromptTop = 260;
  // The input top of 0 is never used, because HasInputs is false.
  s.Rows = {{348, 0}};
  s.Description = {20, 0, 177, 37};
  s.UnitLeft = 170;
  s.HasInputs = false;
  // All five buttons are visible at creation.
  s.ToolButtons = {
      {1, 16, 280, true},  {2, 111, 280, true}, {3, 16, 312, true},
      {4, 111, 312, true}, {5, 16, 404, true},
  };
  s.ToolPictures = {3, 4, 5, 6, 12, 9, 7, 8, 2};
  // Picture 0 keeps a button's current picture but still disables it; only button 5 gets a "not
  // available" picture.
  s.StartButtons = {{5, 12}, {1, 0}, {2, 0}, {3, 0}, {4, 0}};
  s.RubberLineX1 = 64;
  s.RubberLineY1 = 32;
  s.RubberLineX2 = 168;
  s.RubberLineY2 = 32;
  s.RubberCircleLeft = 64;
  s.RubberCircleTop = 56;
  s.ReadoutLeft = 180;
  s.ReadoutTop = 36;
  s.HiddenBoardLeft = 212;
  s.HiddenBoardTop = 32;
  s.ListLeft = 288;
  s.ListTop = 408;
  s.ListRows = 3;
  s.MarkingPrompt = "Označ všechny útvary, které jsou zadány:";
  // The list and close-handle hover ids are swapped relative to the defaults of 8 and 9.
  s.ListHoverId = 9;
  s.CloseHandleHoverId = 8;
  s.ResultsButtonHidesList = true;
  s.PanLimit = 180;
  // The unfinished charge (300) comes before the screen's own findings, which then see its points.
  s.UnfinishedBeforeEvaluation = true;
  return s;
}

}  // namespace

// A linear search of the exceptions. Duplicates resolve to the earlier entry, and the result
// refers into the layout, which lives in a function-local static.
const std::string& ScreenLayout::MarkingPromptFor(int exerciseType) const {
  for (const PromptForType& e : MarkingPromptExceptions) {
    if (e.ExerciseType == exerciseType) return e.Prompt;
  }
  return MarkingPrompt;
}

// Each table is built once, on first call, by thread-safe static initialization; the returned
// reference stays valid for the rest of the program.
const ScreenLayout& Troj1FormLayout() {
  static const ScreenLayout layout = MakeTroj1Form();
  return layout;
}
const ScreenLayout& Troj2FormLayout() {
  static const ScreenLayout layout = MakeTroj2Form();
  return layout;
}
const ScreenLayout& CtyrUFormLayout() {
  static const ScreenLayout layout = MakeCtyrUForm();
  return layout;
}
const ScreenLayout& LichoFormLayout() {
  static const ScreenLayout layout = MakeLichoForm();
  return layout;
}
const ScreenLayout& RovnoFormLayout() {
  static const ScreenLayout layout = MakeRovnoForm();
  return layout;
}
const ScreenLayout& TecnyFormLayout() {
  static const ScreenLayout layout = MakeTecnyForm();
  return layout;
}

}  // namespace workspace
