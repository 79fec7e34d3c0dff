#pragma once
// Pictures and sounds of the media directory, named by their classic relative paths.
#include <memory>
#include <string>

#include "platform/surface.h"

namespace shell {

// MediaDir + relative ("Bitmap\Select\bckg.bmp"); an empty picture when the file is missing.
std::shared_ptr<const platform::Surface> MediaPicture(const std::string& relative);

// "Sound\click.wav": a button was pressed.
void PlayClick();
// "Sound\enter.wav": the pointer entered a control that reacts to it.
void PlayEnter();

// The continue button at rest; the setup and exercise screens load it.
inline std::shared_ptr<const platform::Surface> PokracujBackground;

}  // namespace shell
