#pragma once
// The one SDL window that shows the composed frame, and its input. The frame is the 640 x 480
// design drawn at the window's own scale (see PictureScale); it is placed, or on a window too
// small for it scaled, into the window's own framebuffer, which needs no GPU, no GL and no extra
// threads. SDL_FRAMEBUFFER_ACCELERATION=1 in the environment makes SDL show that framebuffer
// through its accelerated renderer instead.
#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "platform/cursor.h"
#include "platform/frame_scaler.h"
#include "platform/input_event.h"
#include "platform/surface.h"

namespace platform {

class Display {
 public:
  // Opens the window; false (with the reason in error) when no window can be made.
  bool Open(const std::string& title, std::string& error);
  ~Display();
  // False when SDL found no screen and fell back to a driver that shows nothing, which the
  // environment (SDL_VIDEODRIVER) did not ask for: a window there would run unseen for ever.
  static bool ReachesAScreen();

  // The scale at which the design is drawn for the window's size: the whole number by which it is
  // enlarged sharp, or else the factor that fits it to the window; 1 on a window no larger than
  // the design. A size the window was just asked to take counts before the window has it.
  double PictureScale();
  // Shows the frame areas `changed` of frame; all of it after the window was uncovered or
  // resized. A frame drawn at PictureScale is shown pixel for pixel.
  void Present(const Surface& frame, const std::vector<Rect>& changed);
  // The window's pixels.
  Surface WindowPicture();
  // How many pixels of the picture in the window differ from frame shown there; where gets the
  // box around them.
  int Differences(const Surface& frame, Rect& where);
  // True until the whole window has been drawn again after it was shown, uncovered or resized.
  bool NeedsWholeFrame() const { return whole_; }
  // Window pixels written so far (measures what presenting costs).
  std::int64_t PixelsWritten() const { return pixels_written_; }
  // Moves pending window events into events, translated to frame pixels. True when the window
  // needs drawing again (shown, uncovered, resized).
  bool Poll(std::vector<InputEvent>& events, std::int64_t now);
  // Sleeps until an event arrives or timeout_ms has passed.
  void WaitForEvent(int timeout_ms);
  bool SetFullScreen(bool on);
  void Resize(int width, int height);
  void SetCursor(Cursor c);
  std::string ClipboardText() const;

 private:
  // The window's framebuffer, laid out again when its size changed.
  SDL_Surface* Framebuffer();
  // Takes the picture's scale for a window of this size.
  void Place(int width, int height);

  SDL_Window* window_ = nullptr;
  FrameScaler placement_;  // the design in the window as it is: where input lands
  FrameScaler scaler_;     // the frame shown in the window
  double picture_scale_ = 1;
  int window_width_ = 0, window_height_ = 0;
  int frame_width_ = 0, frame_height_ = 0;
  // Where the scaled picture is made when the framebuffer does not hold 32-bit pixels.
  SDL_Surface* staging_ = nullptr;
  bool whole_ = true;
  std::int64_t pixels_written_ = 0;
  // The window's pixels as a frame compared with them would put them there, kept between checks.
  std::vector<std::uint32_t> expected_;
  std::vector<SDL_Cursor*> cursors_;
  Cursor current_ = Cursor::Default;
  int x_connection_ = -1;  // the X connection's descriptor, which the wait watches
};

}  // namespace platform
