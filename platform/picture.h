#pragma once
// Pictures of the media directory, loaded once, and the picture clip that cuts a strip of
// animation frames into cells.
#include <memory>
#include <string>

#include "platform/surface.h"

namespace platform {

// Loads a BMP (the path is resolved without regard to case). A missing or broken file gives an
// empty picture, never a crash, and is remembered in MissingPictures. Where the screen shows the
// pictures larger, a picture is shown from its finer file beside it, drawn at twice the size
// ("name@2x.png" beside "name.bmp"), when there is one.
std::shared_ptr<const Surface> LoadPicture(const std::string& path);
// Lets go of the shown copies of the pictures that no screen holds any more (a title picture
// shown at full-screen size is megabytes); they are made again if a screen shows them again.
void ReleaseUnusedShownPictures();
// The finer file of a picture file.
std::string FinerPicturePath(const std::string& path);
// Files asked for that could not be loaded, in the order they were asked for.
const std::vector<std::string>& MissingPictures();

class PictureClip {
 public:
  // A strip of cells in one row or one column, told apart by its shape.
  void SetPicture(std::shared_ptr<const Surface> strip, int cells);
  int Cells() const { return cells_; }
  // Cell i, 0-based; an empty picture outside the strip.
  std::shared_ptr<const Surface> Cell(int i) const;

 private:
  std::vector<std::shared_ptr<const Surface>> cut_;
  int cells_ = 0;
};

}  // namespace platform
