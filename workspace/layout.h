#pragma once
// What differs between the six exercise screens, as data: every exercise screen is built from the
// one design of ExerciseScreen and one of these tables.
#include <string>
#include <vector>

namespace workspace {

// A control's place at the design resolution, in pixels of its container.
struct Place {
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
};

// A white label of the statement or of the left column.
struct LabelSpec {
  Place At;
  std::string Caption;
  bool Italic = false;
  bool Wraps = false;  // a fixed box in which the text wraps; otherwise the label fits its text
};

// A tool button cmd(Index), 94 x 32 pixels.
struct ToolButtonSpec {
  int Index = 0;
  int Left = 0;
  int Top = 0;
  bool Visible = false;  // at creation
};

// A tool button that the load (and every new example) gives the "not available" picture of
// tool picture Picture ("Bitmap\Games\whatNN_0.bmp"; 0 keeps its picture) and disables.
struct StartButton {
  int Index = 0;
  int Picture = 0;
};

// One step row of the left column: description label, numeric input and unit label.
struct StepRowSpec {
  int Top = 0;       // of the description and unit labels
  int InputTop = 0;  // of the numeric input
};

// The marking prompt of a screen, with the exercise types that see another text.
struct PromptForType {
  int ExerciseType = 0;
  std::string Prompt;
};

struct ScreenLayout {
  std::string Name;  // "Troj1Form"

  // The statement: lbl1, the figure name Label1 (absent when its caption is empty) and the
  // labels lblZadani(0..n-1).
  LabelSpec Task;
  LabelSpec FigureName;
  std::vector<LabelSpec> Givens;

  // Prompts lblText1 (wrapping box) and lblText2 (left 20, fits its text).
  Place Prompt;
  int SecondPromptTop = 0;
  std::string FirstPrompt;

  // Step rows lblText3/txtVstup/lblText4, lblText5/txtVstup2/lblText6, lblText7/txtVstup3/lblText8.
  std::vector<StepRowSpec> Rows;
  Place Description;  // left, width and height of every description label (top per row)
  int UnitLeft = 0;
  bool HasInputs = true;   // the circle and tangent screen has none
  int InputMaxLength = 3;  // 0: no limit
  LabelSpec RowsHeading;   // lblText9; absent when its caption is empty
  int ConfirmButton = 0;   // the tool button that the three inputs make available; 0 none
  int StepBackButton = 5;  // the tool button that takes a step back

  // Tool buttons, the tool-picture pairs the load reads in order, and the buttons it disables.
  std::vector<ToolButtonSpec> ToolButtons;
  std::vector<int> ToolPictures;
  std::vector<StartButton> StartButtons;

  // The drawing board and what lies in it.
  int BoardLeft = 226;
  int RubberLineX1 = 0, RubberLineY1 = 0, RubberLineX2 = 0, RubberLineY2 = 0;
  int RubberCircleLeft = 0, RubberCircleTop = 0;
  int ReadoutLeft = 0, ReadoutTop = 0;
  bool ReadoutWraps = false;  // grows downwards at its set width instead of sideways
  int HiddenBoardLeft = 0, HiddenBoardTop = 0;

  // The drop-down list: its design place and its number of rows.
  int ListLeft = 0, ListTop = 0, ListRows = 3;

  // The marking panel.
  std::string MarkingPrompt;
  std::vector<PromptForType> MarkingPromptExceptions;
  int CloseHandleTop = 178;        // Image1 in the panel
  int SampleHiddenAfterFrame = 1;  // close frame after which the live sample figure is hidden
  bool PanelOpensOnPress = false;  // the tab opens the panel on a press instead of a click

  // Hover ids that differ between screens, and small behaviours of single screens.
  int ListHoverId = 8;
  int CloseHandleHoverId = 9;
  bool ResultsButtonHidesList = false;  // moving over PicTop(3) closes the drop-down list
  bool ArrowDoubleClickHover = false;   // a double-click on an arrow also enters hover id 11
  // The check charges an unfinished construction (300) before the screen's own findings, which
  // then see its points; otherwise after them.
  bool UnfinishedBeforeEvaluation = false;

  int PanLimit = 120;
  std::string HintPicture = "Bitmap\\games\\new_hin2.bmp";

  // The marking prompt for an exercise type.
  const std::string& MarkingPromptFor(int exerciseType) const;
};

const ScreenLayout& Troj1FormLayout();
const ScreenLayout& Troj2FormLayout();
const ScreenLayout& CtyrUFormLayout();
const ScreenLayout& LichoFormLayout();
const ScreenLayout& RovnoFormLayout();
const ScreenLayout& TecnyFormLayout();

}  // namespace workspace
