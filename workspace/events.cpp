// Which handler each control's events run.
#include "platform/application.h"
#include "shell/media.h"
#include "shell/state.h"
#include "workspace/exercise_screen.h"

namespace workspace {

void ExerciseScreen::ConnectHandlers() {
  using platform::MouseArgs;

  OnActivate = [this] {
    PlainArrows();
    PaintMarkingPanel();
  };
  On.MouseMove = [this](const MouseArgs&) { ResetHover(); };
  On.MouseDown = [this](const MouseArgs&) { HideList(); };

  PicTop.On.Click = [this](int i) { PicTop_Click(i); };
  PicTop.On.DblClick = [this](int) {
    // Only a double-click that the pupil can mean as "new example": on the screen in front,
    // while the new-example button is available (not behind a check or the results table).
    if (shell::CurrentForm == this && PicTop.Has(2) && PicTop[2].Enabled) PicTop_Click(2);
  };
  PicTop.On.MouseMove = [this](int i, const MouseArgs&) {
    if (i == 3 && layout_.ResultsButtonHidesList) HideList();
    HighlightToolBar(i);
  };

  INadpis.On.Click = [this] { OpenHelp(); };
  INadpis.On.MouseMove = [this](const MouseArgs&) { EnterHot(kHoverBoard); };
  ImgHodnoceni.On.MouseDown = [this](const MouseArgs&) { ShowWrongSteps(); };
  ImgHodnoceni.On.MouseUp = [this](const MouseArgs&) { HideWrongSteps(); };
  ImgHodnoceni.On.MouseMove = [this](const MouseArgs&) { EnterHot(kHoverEvaluation); };

  cmd.On.MouseDown = [this](int i, const MouseArgs& a) {
    shell::PlayClick();
    HideList();
    ToolButtonDown(i, a);
  };
  // Each press of the step back takes back a step: a quick second press arrives as a
  // double-click, and is a press all the same.
  cmd.On.DblClick = [this](int i) {
    if (i == layout_.StepBackButton) cmd.On.MouseDown(i, {.Button = platform::kLeftButton});
  };
  cmd.On.MouseMove = [this](int, const MouseArgs&) { EnterHot(kHoverToolButton); };

  ComboLabel.On.MouseDown = [this](int row, const MouseArgs&) {
    shell::PlayClick();
    HideList();
    platform::Wait(50);
    if (IsLoaded()) ListRowChosen(row);
  };
  ComboLabel.On.MouseMove = [this](int row, const MouseArgs&) {
    EnterHot(static_cast<std::uint8_t>(layout_.ListHoverId));
    PaintListRows(row);
  };
  Combo.OnPaint = [this] { PaintListRows(0); };

  SamplePic.On.MouseDown = [this](const MouseArgs& a) { SampleMouseDown(a); };
  Pic.On.MouseDown = [this](const MouseArgs& a) { BoardMouseDown(a); };
  Pic.On.MouseMove = [this](const MouseArgs& a) {
    BoardHover();
    BoardMouseMove(a);
  };
  Pic.On.MouseUp = [this](const MouseArgs& a) { BoardMouseUp(a); };

  picSipka.On.Click = [this](int i) { Pan(i); };
  picSipka.On.DblClick = [this](int i) {
    Pan(i);
    if (layout_.ArrowDoubleClickHover) EnterHot(kHoverArrowBase + 1);
  };
  picSipka.On.MouseMove = [this](int i, const MouseArgs&) { HighlightArrow(i); };

  VPImage.On.MouseDown = [this](const MouseArgs&) { HideList(); };
  Image1.On.Click = [this] { CloseMarkingPanel(); };
  Image1.On.MouseMove = [this](const MouseArgs&) {
    EnterHot(static_cast<std::uint8_t>(layout_.CloseHandleHoverId));
  };
  if (layout_.PanelOpensOnPress) {
    MalaSipka.On.MouseDown = [this](const MouseArgs&) { OpenMarkingPanel(); };
  } else {
    MalaSipka.On.Click = [this] { OpenMarkingPanel(); };
  }
  MalaSipka.On.MouseMove = [this](const MouseArgs&) { EnterHot(kHoverTab); };

  picPokracuj.On.MouseDown = [this](const MouseArgs&) { Continue(); };
  picPokracuj.On.MouseMove = [this](const MouseArgs&) { EnterHot(kHoverContinue); };
}

}  // namespace workspace
