#include "platform/x_failures.h"

#include <unistd.h>

#include <iostream>
#include <string>

// Xlib's record of the extensions it set up on a connection: the name of an extension's request
// is found as Xlib's own report of an error finds it. The header defines min and max as macros.
#include <X11/Xlibint.h>
#undef min
#undef max

namespace platform {

namespace {
// Xlib's default answer to an X error or a broken connection is exit, whose teardown of the window
// calls into Xlib from inside the failure and never returns, spinning on after the X server is
// gone. The program ends at once instead, as a kill would end it: Xlib is called on the program's
// one thread between its steps, never inside a write of a data file, and the kernel releases the
// files' locks.
[[noreturn]] void End(const std::string& what) {
  std::cerr << "Rýsenka: " + what + "\n";
  ::_exit(1);
}

int EndOnLostConnection(::Display*) {
  End("the connection to the display was lost (its X server ended or closed the connection)");
}

::Window watched_window = 0;  // the program's window until the program destroys it itself

// The server's text for what was asked: "X_FreeGC", or "X_ShmPutImage (MIT-SHM)" for an
// extension's request; its numbers where Xlib's texts of the requests are not installed.
std::string RequestName(::Display* display, const XErrorEvent& error) {
  char text[256] = "";
  if (error.request_code < 128) {
    const std::string code = std::to_string(error.request_code);
    XGetErrorDatabaseText(display, "XRequest", code.c_str(), "", text, sizeof text);
    return *text ? text : "request " + code;
  }
  const _XExtension* extension = display->ext_procs;
  while (extension && extension->codes.major_opcode != error.request_code) {
    extension = extension->next;
  }
  const std::string minor = std::to_string(error.minor_code);
  if (!extension) return "request " + std::to_string(error.request_code) + "." + minor;
  const std::string key = std::string(extension->name) + "." + minor;
  XGetErrorDatabaseText(display, "XRequest", key.c_str(), "", text, sizeof text);
  return (*text ? std::string(text) : "request " + minor) + " (" + extension->name + ")";
}

// A window destroyed by another client would fail every later request on it. Any other error is
// a request the server could not carry out (short of memory for a large window's picture) or a
// resource of the program that another client freed: the program cannot go on without it.
int EndOnXError(::Display* display, XErrorEvent* error) {
  if (watched_window != 0 && error->resourceid == watched_window &&
      (error->error_code == BadWindow || error->error_code == BadDrawable)) {
    End("the window was destroyed by another program");
  }
  char text[256] = "";
  XGetErrorText(display, error->error_code, text, sizeof text);
  End("the X server refused the request " + RequestName(display, *error) + ": " + text);
}
}  // namespace

void EndOnXFailures(::Window window) {
  watched_window = window;
  XSetIOErrorHandler(EndOnLostConnection);
  XSetErrorHandler(EndOnXError);
}

void ForgetXWindow() {
  watched_window = 0;
}

}  // namespace platform
