#pragma once
// The step prompts of the triangle screens.

namespace triangles {

inline constexpr const char* kLociPrompt =
    "Třetí vrchol trojúhelníka leží v průniku následujících geometrických útvarů:";
inline constexpr const char* kFirstLocusPrompt = "1. útvar:";
inline constexpr const char* kSecondLocusPrompt = "2. útvar:";

// Tool pictures ("Bitmap\Games\whatNN") of the buttons: side, ray, perpendicular, parallel,
// circle and step back.
inline constexpr int kSidePicture = 1;
inline constexpr int kRayPicture = 3;
inline constexpr int kPerpendicularPicture = 4;
inline constexpr int kParallelPicture = 5;
inline constexpr int kCirclePicture = 6;
inline constexpr int kStepBackPicture = 12;

}  // namespace triangles
