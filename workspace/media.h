#pragma once
// Pictures of the exercise screens, below the media directory (shell/media.h reads them).
#include <array>
#include <memory>

#include "platform/picture.h"
#include "platform/surface.h"

namespace workspace {

using Picture = std::shared_ptr<const platform::Surface>;

// "Bitmap\Games\whatNN_0.bmp" (not available) or "..._1.bmp" (available).
Picture ToolPicture(int number, bool available);

// A button's plain picture and the one it shows under the pointer.
struct PicturePair {
  Picture Plain;
  Picture Highlighted;
};

// The pictures an exercise screen reads once at its load and keeps.
struct ScreenPictures {
  std::array<PicturePair, 5> ToolBar;  // 1 check, 2 new example, 3 results table, 4 back
  std::array<PicturePair, 5> Arrows;   // 1 left, 2 right, 3 up, 4 down
  Picture PanelOpen;                   // board1: the panel standing open and opening
  Picture PanelClosed;                 // board0: the panel closing
  Picture CheckPressed;                // mkont
  Picture CheckRight;                  // Check_ok
  Picture CheckWrong;                  // Check_ko
  platform::PictureClip Continue;      // the 23 cells of the continue button's animation
  // The faces of the new-example and results-table buttons while a check keeps them disabled.
  std::array<Picture, 5> ToolBarUnavailable;
};

// Reads the tool bar, panel, check, continue and arrow pictures.
ScreenPictures LoadScreenPictures();

}  // namespace workspace
