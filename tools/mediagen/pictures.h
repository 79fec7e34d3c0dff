#pragma once
// Every picture painter, registered under the path the program names it by.
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/surface.h"

namespace mediagen {

using Painter = std::function<platform::Surface()>;
using PictureSet = std::map<std::string, Painter>;

void AddMenuPictures(PictureSet& set);
void AddTitleAndCredits(PictureSet& set);
void AddSetupPictures(PictureSet& set);
void AddTablePictures(PictureSet& set);
void AddGamePictures(PictureSet& set);
void AddToolButtons(PictureSet& set);
void AddHelpPictures(PictureSet& set);
// All of them.
PictureSet AllPictures();

// Writes the program's icon for the desktop's menus under root, as the hicolor theme keeps them:
// hicolor/NxN/apps/rysenka.png. False when a file cannot be written.
bool WriteAppIcons(const std::filesystem::path& root);

// The bytes of a WAV file for "Sound\click.wav" or "Sound\enter.wav"; empty for another name.
std::string SynthesizeSound(const std::string& path);

}  // namespace mediagen
