#include "platform/display.h"

#include "platform/cursor_shapes.h"

namespace platform {

bool Display::Open(const std::string& title, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = SDL_GetError();
    return false;
  }
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640,
                             480, SDL_WINDOW_RESIZABLE);
  if (!window_) {
    error = SDL_GetError();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, 0);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    error = SDL_GetError();
    return false;
  }
  // The 640 x 480 picture keeps its aspect when the window is larger (full screen).
  SDL_RenderSetLogicalSize(renderer_, 640, 480);
  texture_ =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STREAMING, 640, 480);
  if (!texture_) {
    error = SDL_GetError();
    return false;
  }
  cursors_ = MakeCursors();
  SDL_StartTextInput();
  return true;
}

Display::~Display() {
  for (SDL_Cursor* c : cursors_) {
    if (c) SDL_FreeCursor(c);
  }
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Display::Present(const Surface& frame) {
  // Colours keep red in the low byte, which is ABGR8888 in memory order on little-endian hosts;
  // the top byte is never read as alpha because the texture is drawn without blending.
  SDL_UpdateTexture(texture_, nullptr, frame.Pixels().data(), frame.Width() * 4);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  SDL_RenderPresent(renderer_);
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
        out.x = e.button.x;
        out.y = e.button.y;
        out.button = ButtonOf(e.button.button);
        out.shift = ShiftOf(SDL_GetModState());
        if (out.button) events.push_back(out);
        break;
      case SDL_MOUSEMOTION:
        out.kind = InputEvent::Kind::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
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
        redraw = true;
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
  SDL_WaitEventTimeout(nullptr, timeout_ms);
}

bool Display::SetFullScreen(bool on) {
  // A borderless window over the whole desktop rather than the window manager's full-screen
  // state: it works with and without a window manager, and the picture keeps its aspect.
  if (!on) {
    SDL_SetWindowBordered(window_, SDL_TRUE);
    SDL_SetWindowSize(window_, 640, 480);
    SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    return true;
  }
  SDL_Rect bounds;
  const int index = SDL_GetWindowDisplayIndex(window_);
  if (index < 0 || SDL_GetDisplayBounds(index, &bounds) != 0) return false;
  SDL_SetWindowBordered(window_, SDL_FALSE);
  SDL_SetWindowPosition(window_, bounds.x, bounds.y);
  SDL_SetWindowSize(window_, bounds.w, bounds.h);
  SDL_RaiseWindow(window_);
  return true;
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
