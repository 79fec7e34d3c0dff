#pragma once
// Fitting a screen to the display: its window size and the sweep that scales its controls.
namespace platform {
class Form;
}

namespace shell {

inline constexpr const char* kScreenCaption = "Vortana Rysenka 1";

// The display's twips per pixel divided by 15: 1 on this platform.
double ScaleFactor();

// Caption "Vortana Rysenka 1" and a window of width x height display pixels.
void SizeScreen(platform::Form& frm, int width = 640, int height = 480);

// Multiplies Left, Top, Width and Height of every control of frm by ScaleFactor and gives every
// control that has a font the size 10 x ScaleFactor. Lines keep their end points.
void ScaleFormToScreen(platform::Form& frm);

}  // namespace shell
