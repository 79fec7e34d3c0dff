#pragma once

namespace platform {

// Pointer shapes. Standard, Action and Banner are the program's own 32 x 32 figures; the others
// are the system's.
enum class Cursor { Default, Arrow, Cross, Standard, Action, Banner };

}  // namespace platform
