#pragma once
// The display switch while the program runs: the full-screen window, and its restore.
#include <cstdint>

namespace shell {

// The desktop mode before the switch.
inline std::int32_t SavedScreenWidth = 0;
inline std::int32_t SavedScreenHeight = 0;
inline std::int32_t SavedBitsPerPixel = 0;

// Saves the desktop mode, makes the window full screen (a refusal only warns) and shows the black
// background screen.
void EnterFullScreenMode();

// Leaves full screen when the switch was made and is not undone yet; a refusal is told. Safe to
// call on every way out of the program.
void RestoreScreenMode();

}  // namespace shell
