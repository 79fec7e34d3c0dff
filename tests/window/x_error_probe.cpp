// A client that ends on X failures as the program does, with a window and a pixmap of its own;
// another client then frees the pixmap, or destroys the window, and the probe draws from the one
// onto the other. It ends as the program would end there; it says nothing itself unless no error
// came.
//   x_error_probe freed-pixmap|destroyed-window
#include <X11/Xlib.h>

#include <cstdio>
#include <cstring>

#include "platform/x_failures.h"

int main(int argc, char** argv) {
  const bool pixmap_freed = argc == 2 && std::strcmp(argv[1], "freed-pixmap") == 0;
  if (argc != 2 || (!pixmap_freed && std::strcmp(argv[1], "destroyed-window") != 0)) {
    std::fprintf(stderr, "usage: x_error_probe freed-pixmap|destroyed-window\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  Display* other = XOpenDisplay(nullptr);
  if (!display || !other) {
    std::fprintf(stderr, "x_error_probe: no display\n");
    return 2;
  }
  const Window window =
      XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
  XMapWindow(display, window);
  GC gc = XCreateGC(display, window, 0, nullptr);
  const Pixmap pixmap =
      XCreatePixmap(display, window, 64, 64, DefaultDepth(display, DefaultScreen(display)));
  XSync(display, False);
  platform::EndOnXFailures(window);

  if (pixmap_freed) {
    XFreePixmap(other, pixmap);
  } else {
    XDestroyWindow(other, window);
  }
  XSync(other, False);
  XCopyArea(display, pixmap, window, gc, 0, 0, 64, 64, 0, 0);
  XSync(display, False);
  std::fprintf(stderr, "x_error_probe: no X error came\n");
  return 0;
}
