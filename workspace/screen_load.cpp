// The load of an exercise screen: window, tool bar, scaling, pictures, buffers, the series and
// construction reset, the task file and the first example.
#include "kernel/construction_tables.h"
#include "platform/numeric.h"
#include "shell/data_files.h"
#include "shell/media.h"
#include "shell/penalty.h"
#include "shell/screen_scaling.h"
#include "shell/state.h"
#include "workspace/exercise_screen.h"
#include "workspace/panel_buffers.h"

namespace workspace {

namespace {

// The marking panel's font: 8 points times the display factor.
constexpr double kPanelFontPoints = 8.0;
// The marking panel's left edge, set at the end of FormLoad.
constexpr int kPanelLeft = 325;

}  // namespace

// Loads buttons 2 to 4 of PicTop and places each one a button's width after the one before. With
// Left 10 and Width 40, button 3 stands at 90. This runs before ScaleFormToScreen, so the new
// buttons are scaled with the rest.
void ExerciseScreen::CompleteToolBar() {
  const platform::PictureBox& first = PicTop[1];
  for (int i = 2; i <= 4; ++i) {
    platform::PictureBox& button = PicTop.Load(i);
    button.Move(first.Left + (i - 1) * first.Width, first.Top);
    button.Show();
  }
}

// The order matters: the screen is sized and scaled, the pictures and panel buffers are set, and
// the series and construction state is reset before the task file is loaded and NewExample draws
// the first example.
void ExerciseScreen::FormLoad() {
  shell::SizeScreen(*this);
  CompleteToolBar();
  shell::ScaleFormToScreen(*this);
  PlaceFigureName();
  // With a display factor of 1.5 the panel font is 12 points.
  VPImage.SetFontSize(kPanelFontPoints * shell::ScaleFactor());

  SetPicture(shell::MediaPicture("Bitmap\\Games\\bckg.bmp"));
  INadpis.SetPicture(
      shell::MediaPicture("Bitmap\\Tab\\bckg_" + platform::Format00(shell::ExerciseType) + ".bmp"));
  IHintS.SetPicture(shell::MediaPicture(layout_.HintPicture));
  MalaSipka.SetPicture(shell::MediaPicture("Bitmap\\Games\\board1_s.bmp"));
  pictures_ = LoadScreenPictures();
  PlainToolBar();
  shell::PokracujBackground = shell::MediaPicture("Bitmap\\Games\\pokracbg.bmp");
  picPokracuj.SetPicture(shell::PokracujBackground);
  // Each listed tool picture is read in both states at load, and the returned pictures are not
  // kept here.
  for (int number : layout_.ToolPictures) {
    ToolPicture(number, false);
    ToolPicture(number, true);
  }
  // Every start button begins disabled, and only those with a picture number also show an
  // unavailable face.
  for (const StartButton& start : layout_.StartButtons) {
    if (start.Picture != 0) SetToolButton(start.Index, start.Picture, false);
    cmd[start.Index].Enabled = false;
  }

  // Kopie takes the panel's size, is cleared, and receives the open panel picture when one was
  // read. Pozadi and Vysledek copy Kopie's size, and Vysledek also takes the panel's font so that
  // text composed during a slide matches it.
  PanelBuffers& buffers = MarkingPanelBuffers();
  buffers.Kopie.Resize(VPImage.Width, VPImage.Height);
  buffers.Kopie.Cls();
  if (pictures_.PanelOpen)
    buffers.Kopie.BitBlt(0, 0, VPImage.Width, VPImage.Height, *pictures_.PanelOpen, 0, 0);
  buffers.Pozadi.Resize(buffers.Kopie.Width(), buffers.Kopie.Height());
  buffers.Vysledek.Resize(buffers.Kopie.Width(), buffers.Kopie.Height());
  buffers.Vysledek.TextFont = VPImage.Image().TextFont;
  // HidenPic takes Pic's size, because Pan shifts both images by the same amount.
  HidenPic.Move(HidenPic.Left, HidenPic.Top, Pic.Width, Pic.Height);

  ExamplesLeft = shell::ExampleCount;
  kernel::ClearConstructionTables();
  shell::ResetSeriesScore();
  kernel::ObjectCount = 0;
  kernel::PointCount = 0;
  kernel::CurrentObject = 0;
  kernel::ViewOffset = {0, 0};
  WrongChoice = false;
  kernel::ConstructionStarted = false;
  ConstructionFinished = false;
  ImgHodnoceni.Hide();

  LoadTaskFile(shell::DataDir + shell::TaskFileName(shell::ExerciseType));
  NewExample();
  StepNumber = 1;
  ShowFirstPrompt();
  for (int row = 0; row < 3; ++row) {
    if (platform::TextBox* box = Input(row)) box->SetText("");
  }
  VPImage.Left = kPanelLeft;
  HoverId = kHoverNone;
}

void ExerciseScreen::ShowFirstPrompt() {
  lblText1.SetCaption(layout_.FirstPrompt);
  lblText2.SetCaption("");
}

// An index with no cmd button is ignored. The picture number is recorded in toolPictureOf_ so that
// Check can later show that button's unavailable face.
void ExerciseScreen::SetToolButton(int index, int number, bool available) {
  if (!cmd.Has(index)) return;
  cmd[index].SetPicture(ToolPicture(number, available));
  cmd[index].Enabled = available;
  toolPictureOf_[static_cast<std::size_t>(index)] = number;
}

}  // namespace workspace
