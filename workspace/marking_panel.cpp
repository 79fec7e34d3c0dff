// The marking panel: composed from what lies under it and the panel picture with magenta
// transparent, with the prompt; it slides out to the right and back in 34 frames.
#include "kernel/transparent.h"
#include "platform/application.h"
#include "shell/media.h"
#include "shell/state.h"
#include "workspace/exercise_screen.h"
#include "workspace/panel_buffers.h"

namespace workspace {

namespace {

// With 9 pixels per frame the panel's offset runs from 0 to 297 (9 x 33). At 40 ms a frame, a
// slide takes about 1.36 s.
constexpr int kSlideFrames = 34;
constexpr int kSlideStep = 9;          // pixels per frame
constexpr std::int64_t kFrameMs = 40;  // frame n is held until t0 + 40 n
constexpr int kPromptX = 28;
constexpr int kPromptY = 6;

void PrintPrompt(platform::Surface& surface, int x, const std::string& prompt) {
  surface.ForeColor = platform::kBlack;
  surface.CurrentX = x;
  surface.CurrentY = kPromptY;
  surface.Print(prompt, true);
}

// Kopie becomes the panel art that DrawTransparent lays over the background; with a null picture
// it stays cleared.
void PutPanelPicture(const Picture& picture, int width, int height) {
  platform::Surface& kopie = MarkingPanelBuffers().Kopie;
  kopie.Resize(width, height);
  kopie.Cls();
  if (picture) kopie.BitBlt(0, 0, width, height, *picture, 0, 0);
}

}  // namespace

const std::string& ExerciseScreen::MarkingPrompt() const {
  return layout_.MarkingPromptFor(shell::ExerciseType);
}

bool ExerciseScreen::MarkingPanelOpen() const {
  return Image1.Tag == "1";
}

// Pozadi rebuilds what the panel covers, in this order: the form's back colour, the form picture
// under VPImage, then the board, shifted by VPImage's offset from Pic so that the board lies on
// top.
void ExerciseScreen::CaptureUnderPanel() {
  platform::Surface& pozadi = MarkingPanelBuffers().Pozadi;
  const int w = VPImage.Width;
  const int h = VPImage.Height;
  pozadi.Resize(w, h);
  pozadi.FillRect(0, 0, w, h, BackColor);
  if (const platform::Surface* background = Picture()) {
    pozadi.BitBlt(0, 0, w, h, *background, VPImage.Left, VPImage.Top);
  }
  pozadi.BitBlt(0, 0, w, h, Pic.Image(), VPImage.Left - Pic.Left, VPImage.Top - Pic.Top);
}

// Needs Kopie filled by PutPanelPicture first. The panel art is laid over a fresh capture, magenta
// showing the capture through, and the prompt is printed at (28, 6).
void ExerciseScreen::PaintMarkingPanel() {
  PanelBuffers& b = MarkingPanelBuffers();
  const int w = VPImage.Width;
  const int h = VPImage.Height;
  CaptureUnderPanel();
  platform::Surface& panel = VPImage.Image();
  panel.BitBlt(0, 0, w, h, b.Pozadi, 0, 0);
  b.Kopie2.Resize(w, h);
  b.Kopie2.BitBlt(0, 0, w, h, b.Pozadi, 0, 0);
  kernel::DrawTransparent(b.Kopie, w, h, platform::kMagenta, b.Kopie2, b.Kopie2);
  panel.BitBlt(0, 0, w, h, b.Kopie2, 0, 0);
  PrintPrompt(panel, kPromptX, MarkingPrompt());
}

// Pozadi from column d is copied into a Kopie2 that is w - d wide. The panel art's left w - d
// columns are composed over it and placed at d, so the panel slides right and its right part is
// cut off. At d = 0 this equals the static paint plus the sample.
void ExerciseScreen::PaintPanelFrame(int d) {
  PanelBuffers& b = MarkingPanelBuffers();
  const int w = VPImage.Width;
  const int h = VPImage.Height;
  b.Vysledek.Resize(w, h);
  b.Vysledek.BitBlt(0, 0, w, h, b.Pozadi, 0, 0);
  b.Kopie2.Resize(w - d, h);
  b.Kopie2.BitBlt(0, 0, w, h, b.Pozadi, d, 0);
  kernel::DrawTransparent(b.Kopie, w - d, h, platform::kMagenta, b.Kopie2, b.Kopie2);
  b.Vysledek.BitBlt(d, 0, w - d, h, b.Kopie2, 0, 0);
  b.Vysledek.BitBlt(SamplePic.Left + d, SamplePic.Top, SamplePic.Width, SamplePic.Height,
                    SamplePic.Image(), 0, 0);
  // Copying the panel's font keeps the sliding prompt the same as the static one.
  b.Vysledek.TextFont = VPImage.Image().TextFont;
  PrintPrompt(b.Vysledek, d + kPromptX, MarkingPrompt());
  VPImage.Image().BitBlt(0, 0, w, h, b.Vysledek, 0, 0);
}

// The frames are held on the clock without processing events: nothing else runs during a slide.
void ExerciseScreen::SlidePanel(bool opening) {
  const std::int64_t t0 = platform::TickCount();
  for (int n = 1; n <= kSlideFrames; ++n) {
    // Opening runs k from 33 down to 0 (offset 297 to 0); closing runs k from 0 up to 33.
    const int k = opening ? kSlideFrames - n : n - 1;
    PaintPanelFrame(kSlideStep * k);
    // VPImage is shown only once its first frame has been composed.
    if (opening && n == 1) VPImage.Show();
    if (!opening && n == layout_.SampleHiddenAfterFrame) SamplePic.Hide();
    platform::App().SpinUntil(t0 + kFrameMs * n);
  }
}

void ExerciseScreen::OpenMarkingPanel() {
  CaptureUnderPanel();
  shell::PlayClick();
  // The click sound and capture happen even when the panel is already open.
  if (MarkingPanelOpen()) return;
  MalaSipka.Hide();
  PutPanelPicture(pictures_.PanelOpen, VPImage.Width, VPImage.Height);
  SlidePanel(true);
  // Set after the slide, so MarkingPanelOpen reads false until the panel is fully out; any tag
  // other than "1" counts as closed.
  Image1.Tag = "1";
  SamplePic.Show();
  VPImage.Refresh();
  PaintMarkingPanel();
}

void ExerciseScreen::CloseMarkingPanel() {
  HideList();
  shell::PlayClick();
  CaptureUnderPanel();
  if (!MarkingPanelOpen()) return;
  PutPanelPicture(pictures_.PanelClosed, VPImage.Width, VPImage.Height);
  SlidePanel(false);
  Image1.Tag = "0";
  MalaSipka.Show();
  VPImage.Hide();
  platform::Wait(20);
  // MarkingPanelClosed runs only if the form is still loaded after the wait.
  if (!IsLoaded()) return;
  MarkingPanelClosed();
}

}  // namespace workspace
