#pragma once
// Every picture and sound the program loads from the media directory, with the size of the
// control that shows it. The media generator makes exactly these files; the start-up check can
// look for them.
#include <string>
#include <vector>

namespace media {

struct MediaFile {
  std::string path;  // as the program names it, below the media directory: "Bitmap\Games\..."
  int width = 0;     // pixels; 0 for a sound
  int height = 0;
  bool IsSound() const { return width == 0; }
};

const std::vector<MediaFile>& MediaManifest();

// The continue-button animation: cells of 94 x 23 side by side in one row.
inline constexpr int kContinueCells = 23;
inline constexpr int kContinueCellWidth = 94;
inline constexpr int kContinueCellHeight = 23;

// Heights of the exercise-type pictures of the menu, by type 1..20 (index 0 unused).
int TypeImageHeight(int type);

// The exercise types of each menu topic 1..5.
std::vector<int> TypesOfTopic(int topic);

}  // namespace media
