#pragma once
// The start's check of the pictures: a program without them would show invisible buttons that
// still take clicks, and black screens.
#include <string>
#include <vector>

namespace shell {

// The pictures below MediaDir that cannot be read (missing, not a file, closed to this user,
// damaged), named as the program names them ("Bitmap\Games\check_0.bmp").
std::vector<std::string> UnreadablePictures();

// What the pupil is told about them: which ones, and that the program should be installed again.
std::string UnreadablePicturesMessage(const std::vector<std::string>& pictures);

}  // namespace shell
