#pragma once
// The exercise screen that the six exercise screens (Troj1Form, Troj2Form, CtyrUForm, LichoForm,
// RovnoForm, TecnyForm) are made of: one design of controls placed by the screen's ScreenLayout,
// the load of a series, the marking panel, hover feedback and sounds, the drop-down list, the pan
// arrows, the numeric inputs, the tool bar, help, the wrong-steps list and the continue button.
//
// An exercise screen derives from ExerciseScreen, passes its layout table to the constructor and
// supplies its own parts by overriding the hooks below. The workspace calls them; the screen calls
// back the services (OpenList, SetToolButton, OpenMarkingPanel ...) and uses the controls and the
// state directly.
//
// How the workspace drives a series:
//   load:        LoadTaskFile(DataDir + "NN.dat"), NewExample(), ShowFirstPrompt()
//   tool button: click sound, list hidden, then ToolButtonDown(index, press)
//   list row:    click sound, list hidden, Wait 50 ms, then ListRowChosen(row)
//   board:       BoardMouseDown / BoardMouseMove (after the board's hover part) / BoardMouseUp
//   sample:      SampleMouseDown
//   check:       controls disabled, EvaluateExample() logs its findings with shell::LogError,
//                code 300 when ConstructionFinished is false (UnfinishedPenaltyText) after it,
//                or before it when the layout's UnfinishedBeforeEvaluation is set, scoring,
//                continue button made ready
//   new example: counters, board, pan and controls reset, ResetStepControls(), ShowFirstPrompt(),
//                the marking panel opened when closed, NewExample()
//   pan:         the construction shifted, ShiftOwnPoints(dx, dy), then RedrawFinishedFigure()
//                when ConstructionFinished
//   panel:       MarkingPanelClosed() after the close slide
#include <cstdint>
#include <string>
#include <vector>

#include "kernel/board_point.h"
#include "platform/control_array.h"
#include "platform/form.h"
#include "platform/image_box.h"
#include "platform/label.h"
#include "platform/picture_box.h"
#include "platform/shapes.h"
#include "platform/text_box.h"
#include "workspace/layout.h"
#include "workspace/media.h"

namespace workspace {

// One row of the drop-down list as a tool button offers it.
struct ListRow {
  std::string Caption;
  bool Enabled = true;  // a disabled row shows grey text and takes neither hover nor press
};

// Row widths of the drop-down list: names such as "AB", and long descriptions.
inline constexpr int kShortRowWidth = 101;
inline constexpr int kLongRowWidth = 196;
inline constexpr int kParallelogramLongRowWidth = 220;

// Hover ids shared by every exercise screen (the list's and the close handle's are per layout).
inline constexpr std::uint8_t kHoverNone = 0;
inline constexpr std::uint8_t kHoverBoard = 5;  // also the help banner
inline constexpr std::uint8_t kHoverToolButton = 6;
inline constexpr std::uint8_t kHoverEvaluation = 7;
inline constexpr std::uint8_t kHoverContinue = 10;
inline constexpr std::uint8_t kHoverArrowBase = 10;  // arrow i has 10 + i
inline constexpr std::uint8_t kHoverTab = 15;

// The cream of the drop-down list and the numeric inputs.
inline constexpr platform::Color kCream = platform::Rgb(255, 236, 182);

class ExerciseScreen : public platform::Form {
 public:
  explicit ExerciseScreen(const ScreenLayout& layout);
  ~ExerciseScreen() override;

  const ScreenLayout& Layout() const { return layout_; }

  // ---- Controls, under the design's names. Absent controls of a screen are null. ----
  platform::ImageBox& INadpis;  // title; a click opens the help
  platform::ControlArray<platform::PictureBox> PicTop{*this, "PicTop"};   // tool bar 1..4
  platform::Label& lbl1;                                                  // task sentence
  platform::Label* Label1 = nullptr;                                      // figure name
  platform::ControlArray<platform::Label> lblZadani{*this, "lblZadani"};  // given values 0..n-1
  platform::Label& lblText1;                                              // current instruction
  platform::Label& lblText2;                                              // second prompt line
  platform::Label& lblText3;                                              // step row 1: description
  platform::Label& lblText4;                                              // step row 1: unit
  platform::Label* lblText5 = nullptr;  // step rows 2 and 3 (three-row screens)
  platform::Label* lblText6 = nullptr;
  platform::Label* lblText7 = nullptr;
  platform::Label* lblText8 = nullptr;
  platform::Label* lblText9 = nullptr;    // heading of the step rows
  platform::TextBox* txtVstup = nullptr;  // numeric inputs
  platform::TextBox* txtVstup2 = nullptr;
  platform::TextBox* txtVstup3 = nullptr;
  platform::ControlArray<platform::PictureBox> cmd{*this, "cmd"};  // tool buttons
  platform::ImageBox& ImgHodnoceni;                                // evaluation mark
  platform::ImageBox& IHintS;  // hint while the wrong steps are listed
  platform::PictureBox& Pic;   // drawing board
  platform::LineShape& Line1;  // rubber bands and readout on the board
  platform::CircleShape& Circle1;
  platform::Label& Text;
  platform::ControlArray<platform::PictureBox> picSipka{*this, "picSipka"};  // pan arrows 1..4
  platform::PictureBox& MalaSipka;  // tab that opens the closed marking panel
  platform::PictureBox& VPImage;    // marking panel
  platform::PictureBox& SamplePic;  // sample figure in the panel
  platform::ImageBox& Image1;       // close handle; tag "1" open, "0" closed
  platform::PictureBox& HidenPic;   // off-screen copy of the board
  platform::PictureBox& Combo;      // drop-down list
  platform::ControlArray<platform::Label> ComboLabel{*this, "ComboLabel"};  // its rows 1..k
  platform::PictureBox& picPokracuj;                                        // continue button

  // ---- State shared by the workspace and the exercise code. ----
  std::string CurrentTool;    // a ConstructionTool word, "" for none
  std::string CurrentChoice;  // the name chosen in the drop-down list
  std::string ChosenTheorem;  // "sss" or "sus"
  float StepNumber = 1;       // whole numbers only; StepLog(round(StepNumber))
  std::int16_t TaskCount = 0;
  std::int16_t CurrentTask = 0;
  std::int16_t ExamplesLeft = 0;
  bool ConstructionFinished = false;  // read by the check and the pan arrows
  bool WrongChoice = false;
  std::uint8_t HoverId = kHoverNone;
  bool ToolbarBusy = false;  // a new example is being set up

  // ---- Services for the exercise code. ----
  const ScreenPictures& Pictures() const { return pictures_; }
  // Gives cmd(index) the picture of tool picture `number` (available or not) and enables it
  // when available; the check later gives it the plain picture of the same number.
  void SetToolButton(int index, int number, bool available);
  // Opens the drop-down list for a press on cmd(button): rows 1..n get the captions, the row
  // width and their enabled state; the list is 20 n + 4 high, the row width + 4 wide, placed
  // at the pressed point, in front and shown (every row normal).
  void OpenList(int button, const platform::MouseArgs& press, const std::vector<ListRow>& rows,
                int rowWidth);
  void HideList();
  // Hides every step row (description, input and unit) and the rows' heading.
  void HideStepRows();
  // Stands the first row's input and unit beside the last line of its description, which wraps
  // when long, so that the description's closing "=" stays beside its input.
  void PlaceFirstRowBesideDescription();
  // The marking panel's open and close actions (slides of 34 frames) and its static paint.
  void OpenMarkingPanel();
  void CloseMarkingPanel();
  void PaintMarkingPanel();
  bool MarkingPanelOpen() const;
  // The tool bar: 1 check, 2 new example, 3 results table, 4 back.
  void PicTop_Click(int index);
  // The prompt of the marking panel for the current exercise type.
  const std::string& MarkingPrompt() const;

 protected:
  // ---- Hooks: what each exercise screen supplies. ----
  // Reads the task file into TaskTable from entry 1 and sets TaskCount.
  virtual void LoadTaskFile(const std::string& path) = 0;
  // Chooses CurrentTask, generates the givens, writes lblZadani, clears the given flags, enables
  // the board and draws the sample figure.
  virtual void NewExample() = 0;
  // The screen's own evaluation in the check: compares the marking and the steps with the task
  // and logs every finding with shell::LogError (codes 16, 301 and its own).
  virtual void EvaluateExample() = 0;
  // Text of code 300 when the construction is unfinished: "    -" Str(10 - PenaltyPoints) and
  // the unit word; empty when no points are left.
  virtual std::string UnfinishedPenaltyText() const;
  // lblText1 and lblText2 of a new example (by default the layout's first prompt and "").
  virtual void ShowFirstPrompt();
  // The new example's reset of the screen's own step controls, after the workspace has put the
  // tool buttons to their start state, the list rows visible and enabled, the step rows hidden
  // and the inputs hidden, empty and enabled.
  virtual void ResetStepControls() {}
  // Presses on the screen's own controls.
  virtual void ToolButtonDown(int /*index*/, const platform::MouseArgs& /*press*/) {}
  virtual void ListRowChosen(int /*row*/) {}
  virtual void SampleMouseDown(const platform::MouseArgs& /*press*/) {}
  virtual void BoardMouseDown(const platform::MouseArgs& /*press*/) {}
  virtual void BoardMouseMove(const platform::MouseArgs& /*move*/) {}
  virtual void BoardMouseUp(const platform::MouseArgs& /*release*/) {}
  // Draws the finished figure again over the board after a pan.
  virtual void RedrawFinishedFigure() {}
  // Moves the screen's own board points with a pan (see ShiftBoardPoint).
  virtual void ShiftOwnPoints(int /*dx*/, int /*dy*/) {}
  // After the close slide of the marking panel.
  virtual void MarkingPanelClosed() {}
  // Composes one frame of a panel slide, the panel picture's left edge at d pixels.
  virtual void PaintPanelFrame(int d);

  void FormLoad() override;

 private:
  void BuildDesign();
  void BuildStatement();
  void BuildLeftColumn();
  void BuildBoard();
  void BuildMarkingPanel();
  void BuildList();
  void ConnectHandlers();
  void ConnectInputs();
  void CompleteToolBar();
  void PlaceFigureName();

  // Marking panel.
  void CaptureUnderPanel();
  void SlidePanel(bool opening);
  // Drop-down list: every row normal, row `lit` (0 none) highlighted.
  void PaintListRows(int lit);
  // Hover.
  void EnterHot(std::uint8_t id);
  void HighlightToolBar(int index);
  void HighlightArrow(int index);
  void PlainArrows();
  void PlainToolBar();
  void ResetHover();
  void BoardHover();
  // Tool bar.
  void Check();
  // Code 300 when the construction is not finished.
  void ChargeUnfinished();
  void StartNewExample();
  void ShowResultsTable();
  void BackToSetup();
  void ResetExampleControls();
  // Continue button.
  void MakeContinueReady();
  void Continue();
  void EndSeries();
  // Pan arrows and inputs.
  void Pan(int index);
  void InputKeyPress(int& keyAscii);
  void InputChanged();
  void InputKeyDown(int row, int keyCode);
  // Help and the wrong-steps list.
  void OpenHelp();
  void ShowWrongSteps();
  void HideWrongSteps();

  platform::TextBox* Input(int row) const;
  std::vector<platform::Label*> StepRowLabels() const;

  const ScreenLayout& layout_;
  ScreenPictures pictures_;
  std::vector<int> toolPictureOf_;  // per cmd index: the tool picture it shows, 0 none
  int continueRun_ = 0;             // counts the continue button's animations and presses
};

// Moves a board point that the pan carries along; NoPoint stays NoPoint.
void ShiftBoardPoint(kernel::BoardPoint& point, int dx, int dy);

}  // namespace workspace
