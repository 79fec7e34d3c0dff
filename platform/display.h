#pragma once
// The one SDL window that shows the composed 640 x 480 frame, and its input.
#include <SDL.h>

#include <string>
#include <vector>

#include "platform/cursor.h"
#include "platform/input_event.h"
#include "platform/surface.h"

namespace platform {

class Display {
 public:
  // Opens the window; false (with the reason in error) when no window can be made.
  bool Open(const std::string& title, std::string& error);
  ~Display();

  void Present(const Surface& frame);
  // Moves pending window events into events, translated to frame pixels. True when the window
  // needs drawing again (shown, uncovered, resized).
  bool Poll(std::vector<InputEvent>& events, std::int64_t now);
  // Sleeps until an event arrives or timeout_ms has passed.
  void WaitForEvent(int timeout_ms);
  bool SetFullScreen(bool on);
  void SetCursor(Cursor c);
  std::string ClipboardText() const;

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  std::vector<SDL_Cursor*> cursors_;
  Cursor current_ = Cursor::Default;
};

}  // namespace platform
