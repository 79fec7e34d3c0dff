#include "platform/display.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <sys/mman.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "platform/cursor_shapes.h"
#include "platform/x_failures.h"

namespace platform {

namespace {
// The window's X connection and window id; no connection under another video driver.
struct XWindow {
  ::Display* connection = nullptr;
  ::Window id = 0;
};
XWindow XWindowOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return {};
  return {info.info.x11.display, info.info.x11.window};
}
}  // namespace

bool Display::Open(const std::string& title, std::string& error) {
  // SDL would put its GL renderer behind the framebuffer; without a GPU driver that is a
  // rasteriser with a thread per core and tens of megabytes for a 640 x 480 picture.
  // SDL_FRAMEBUFFER_ACCELERATION in the environment still chooses it.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // A busy X server may turn a connection away for a moment, or come up just after the program;
  // SDL then falls back to a driver that shows nothing. The display named is asked again for a
  // few seconds before the start gives up on it.
  constexpr int kScreenTries = 25;
  for (int tries = 1;; ++tries) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return false;
    }
    if (ReachesAScreen() || tries == kScreenTries || !std::getenv("DISPLAY")) break;
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Delay(200);
  }
  // Sound devices coming and going mean nothing to the program; the sound's threads would post
  // them from outside the program's one thread, waking the window's wait at any moment.
  SDL_EventState(SDL_AUDIODEVICEADDED, SDL_IGNORE);
  SDL_EventState(SDL_AUDIODEVICEREMOVED, SDL_IGNORE);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                             480, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  SDL_Surface* framebuffer = SDL_GetWindowSurface(window_);
  if (!framebuffer) {
    error = SDL_GetError();
    return false;
  }
  window_width_ = framebuffer->w;
  window_height_ = framebuffer->h;
  placement_.Resize(640, 480, window_width_, window_height_);
  Place(window_width_, window_height_);
  cursors_ = MakeCursors();
  SDL_StartTextInput();
  const XWindow x_window = XWindowOf(window_);
  if (x_window.connection) {
    x_connection_ = ConnectionNumber(x_window.connection);
    // Set once the window is open, so that nothing SDL sets up for it takes their place.
    EndOnXFailures(x_window.id);
  }
  return true;
}

bool Display::ReachesAScreen() {
  const char* current = SDL_GetCurrentVideoDriver();
  const std::string_view driver = current ? current : "";
  if (driver != "offscreen" && driver != "dummy") return true;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return asked && std::string_view(asked).find(driver) != std::string_view::npos;
}

Display::~Display() {
  for (SDL_Cursor* c : cursors_) {
    if (c) SDL_FreeCursor(c);
  }
  if (staging_) SDL_FreeSurface(staging_);
  // What the X server still has for the window is taken before the window goes.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  ForgetXWindow();
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

namespace {
// A new window surface is a few megabytes that the first frame writes in full. Mapping its pages
// in one call costs a fraction of taking a fault on each (slow on virtual machines). A kernel
// without the call leaves the pages to the faults.
void PrefaultPixels(const SDL_Surface& surface) {
#ifdef MADV_POPULATE_WRITE
  madvise(surface.pixels, static_cast<std::size_t>(surface.pitch) * surface.h, MADV_POPULATE_WRITE);
#endif
}
}  // namespace

void Display::Place(int width, int height) {
  FrameScaler placement;
  placement.Resize(640, 480, width, height);
  picture_scale_ = placement.PictureScale();
}

SDL_Surface* Display::Framebuffer() {
  SDL_Surface* target = SDL_GetWindowSurface(window_);
  if (!target) return nullptr;
  if (target->w != window_width_ || target->h != window_height_) {
    window_width_ = target->w;
    window_height_ = target->h;
    placement_.Resize(640, 480, window_width_, window_height_);
    Place(window_width_, window_height_);
    if (staging_) {
      SDL_FreeSurface(staging_);
      staging_ = nullptr;
    }
    whole_ = true;
    PrefaultPixels(*target);
  }
  if (target->format->BytesPerPixel == 4) return target;
  if (!staging_) {
    staging_ = SDL_CreateRGBSurfaceWithFormat(0, window_width_, window_height_, 32,
                                              SDL_PIXELFORMAT_XBGR8888);
  }
  return staging_;
}

double Display::PictureScale() {
  Framebuffer();
  return picture_scale_;
}

namespace {
PixelTarget TargetOf(const SDL_Surface& s) {
  return {static_cast<std::uint32_t*>(s.pixels), s.pitch / 4, s.format->Rshift, s.format->Gshift,
          s.format->Bshift};
}
}  // namespace

void Display::Present(const Surface& frame, const std::vector<Rect>& changed) {
  SDL_Surface* target = Framebuffer();
  if (!target) return;
  if (whole_ || frame.Width() != frame_width_ || frame.Height() != frame_height_) {
    frame_width_ = frame.Width();
    frame_height_ = frame.Height();
    scaler_.Resize(frame_width_, frame_height_, window_width_, window_height_);
    whole_ = true;
  }
  std::vector<SDL_Rect> areas;
  if (whole_) {
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    areas.push_back({0, 0, window_width_, window_height_});
  } else {
    for (const Rect& r : changed) {
      const Rect a = scaler_.WindowArea(r);
      if (a.w > 0 && a.h > 0) areas.push_back({a.x, a.y, a.w, a.h});
    }
  }
  if (areas.empty()) return;
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return;
  for (const SDL_Rect& a : areas) {
    scaler_.Scale(frame, Rect{a.x, a.y, a.w, a.h}, TargetOf(*target));
    pixels_written_ += static_cast<std::int64_t>(a.w) * a.h;
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  if (target == staging_) {
    SDL_Surface* window_surface = SDL_GetWindowSurface(window_);
    for (SDL_Rect a : areas) SDL_BlitSurface(staging_, &a, window_surface, &a);
  }
  SDL_UpdateWindowSurfaceRects(window_, areas.data(), static_cast<int>(areas.size()));
  whole_ = false;
}

int Display::Differences(const Surface& frame, Rect& where) {
  SDL_Surface* target = Framebuffer();
  if (!target || frame.Width() != frame_width_ || frame.Height() != frame_height_) return 0;
  // The picture as the frame would put it into the window, beside the window's own pixels.
  const Rect& picture = scaler_.Picture();
  expected_.resize(static_cast<std::size_t>(window_width_) * window_height_);
  PixelTarget layout = TargetOf(*target);
  layout.pixels = expected_.data();
  layout.pitch = window_width_;
  scaler_.Scale(frame, picture, layout);
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return 0;
  const std::uint32_t colour =
      (0xFFu << layout.red_shift) | (0xFFu << layout.green_shift) | (0xFFu << layout.blue_shift);
  int differing = 0;
  where = Rect{};
  for (int y = picture.y; y < picture.y + picture.h; ++y) {
    const std::uint32_t* shown = static_cast<const std::uint32_t*>(target->pixels) +
                                 static_cast<std::size_t>(y) * (target->pitch / 4);
    const std::uint32_t* wanted = expected_.data() + static_cast<std::size_t>(y) * window_width_;
    for (int x = picture.x; x < picture.x + picture.w; ++x) {
      if ((shown[x] & colour) == (wanted[x] & colour)) continue;
      ++differing;
      where = where.Empty() ? Rect{x, y, 1, 1} : where.Bounds(Rect{x, y, 1, 1});
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return differing;
}

Surface Display::WindowPicture() {
  SDL_Surface* target = Framebuffer();
  if (!target) return Surface();
  if (SDL_MUSTLOCK(target) && SDL_LockSurface(target) != 0) return Surface();
  const PixelTarget layout = TargetOf(*target);
  std::vector<Color> pixels(static_cast<std::size_t>(target->w) *
                            static_cast<std::size_t>(target->h));
  for (int y = 0; y < target->h; ++y) {
    const std::uint32_t* row = layout.pixels + static_cast<std::ptrdiff_t>(y) * layout.pitch;
    Color* out = pixels.data() + static_cast<std::ptrdiff_t>(y) * target->w;
    for (int x = 0; x < target->w; ++x) {
      out[x] = Rgb((row[x] >> layout.red_shift) & 0xFF, (row[x] >> layout.green_shift) & 0xFF,
                   (row[x] >> layout.blue_shift) & 0xFF);
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return Surface::FromPixels(target->w, target->h, std::move(pixels));
}

namespace {
int ShiftOf(Uint16 mod) {
  return ((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0);
}

int ButtonOf(Uint8 b) {
  switch (b) {
    case SDL_BUTTON_LEFT:
      return 1;
    case SDL_BUTTON_RIGHT:
      return 2;
    case SDL_BUTTON_MIDDLE:
      return 4;
    default:
      return 0;
  }
}

int KeyCodeOf(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<int>(k);
  switch (k) {
    case SDLK_BACKSPACE:
      return kKeyBack;
    case SDLK_TAB:
      return kKeyTab;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return kKeyReturn;
    case SDLK_ESCAPE:
      return kKeyEscape;
    case SDLK_SPACE:
      return kKeySpace;
    case SDLK_END:
      return kKeyEnd;
    case SDLK_HOME:
      return kKeyHome;
    case SDLK_LEFT:
      return kKeyLeft;
    case SDLK_UP:
      return kKeyUp;
    case SDLK_RIGHT:
      return kKeyRight;
    case SDLK_DOWN:
      return kKeyDown;
    case SDLK_DELETE:
      return kKeyDelete;
    case SDLK_MINUS:
      return 189;
    case SDLK_KP_MINUS:
      return 109;
    default:
      return 0;
  }
}
}  // namespace

bool Display::Poll(std::vector<InputEvent>& events, std::int64_t now) {
  bool redraw = false;
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    InputEvent out;
    out.due = now;
    switch (e.type) {
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        out.kind =
            e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::MouseDown : InputEvent::Kind::MouseUp;
        placement_.ToFrame(e.button.x, e.button.y, out.x, out.y);
        out.button = ButtonOf(e.button.button);
        out.shift = ShiftOf(SDL_GetModState());
        if (out.button) events.push_back(out);
        break;
      case SDL_MOUSEMOTION:
        out.kind = InputEvent::Kind::MouseMove;
        placement_.ToFrame(e.motion.x, e.motion.y, out.x, out.y);
        out.shift = ShiftOf(SDL_GetModState());
        events.push_back(out);
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP:
        out.kind = e.type == SDL_KEYDOWN ? InputEvent::Kind::KeyDown : InputEvent::Kind::KeyUp;
        out.key = KeyCodeOf(e.key.keysym.sym);
        out.shift = ShiftOf(e.key.keysym.mod);
        if (out.key) events.push_back(out);
        break;
      case SDL_TEXTINPUT:
        out.kind = InputEvent::Kind::Text;
        out.text = e.text.text;
        events.push_back(out);
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
            e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          whole_ = true;
          redraw = true;
        }
        break;
      case SDL_QUIT:
        out.kind = InputEvent::Kind::Close;
        events.push_back(out);
        break;
      default:
        break;
    }
  }
  return redraw;
}

void Display::WaitForEvent(int timeout_ms) {
  // SDL's own wait wakes itself by having the X server send the window a message over a second
  // connection, also for the events it reads itself. The last input before quitting can leave
  // such a message on its way while the window is destroyed, and the server's answer, "no such
  // window", ends the program with an X error. Waiting on the X connection sends nothing.
  if (x_connection_ < 0) {
    SDL_WaitEventTimeout(nullptr, timeout_ms);
    return;
  }
  SDL_PumpEvents();  // reads what the connection holds and sends what is queued for the server
  if (SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) return;
  pollfd connection{x_connection_, POLLIN, 0};
  poll(&connection, 1, timeout_ms);
}

bool Display::SetFullScreen(bool on) {
  // A borderless window over the whole desktop rather than the window manager's full-screen
  // state: it works with and without a window manager, and the picture keeps its aspect.
  if (!on) {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, 640, 480);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    Place(640, 480);
    return true;
  }
  SDL_Rect bounds;
  const int index = SDL_GetWindowDisplayIndex(window_);
  if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0) return false;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  SDL_RaiseWindow(window_);
  // What is drawn from now on is drawn for the full screen's scale.
  Place(bounds.w, bounds.h);
  return true;
}

void Display::Resize(int width, int height) {
  SDL_SetWindowSize(window_, width, height);
  Place(width, height);
  whole_ = true;
}

void Display::SetCursor(Cursor c) {
  if (c == current_) return;
  current_ = c;
  SDL_Cursor* shape = cursors_[static_cast<std::size_t>(c)];
  if (shape) SDL_SetCursor(shape);
}

std::string Display::ClipboardText() const {
  char* text = SDL_GetClipboardText();
  std::string out = text ? text : "";
  SDL_free(text);
  return out;
}

}  // namespace platform
