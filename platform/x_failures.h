#pragma once
// The program's end when the X server fails it: a broken connection or any X error ends it at
// once, with one line on the standard error that says what happened.
#include <X11/Xlib.h>

namespace platform {

// From now on, for every X connection of the program; window is the program's window, whose
// destruction by another client is told as such. SDL sets its own error handler for a moment
// around calls that may fail, and then puts this one back.
void EndOnXFailures(::Window window);
// The program destroys its window itself: a later request on it is its own late one.
void ForgetXWindow();

}  // namespace platform
