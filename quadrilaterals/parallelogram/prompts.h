#pragma once
// Texts and tool pictures of the parallelogram screen's dialogue.

namespace parallelogram {

inline constexpr const char* kCentrePrompt = "Nyní zvol střed souměrnosti.";
inline constexpr const char* kImagePrompt = "Nyní najdi obraz bodů ve středové souměrnosti.";
inline constexpr const char* kValuesHeading = "Doplň délky úseček (resp. velikosti úhlů) :";
inline constexpr const char* kClickImagePrompt =
    "Zvol kliknutím na kreslící ploše obraz ve střed. souměrnosti.";
inline constexpr const char* kImageHint = "Obraz\nve střed. souměrnosti";

// Tool pictures "Bitmap\Games\whatNN": cmd(1) in its three roles, then cmd(2), cmd(3), cmd(4).
inline constexpr int kTrianglePicture = 10;
inline constexpr int kCentrePicture = 11;
inline constexpr int kImagePicture = 15;
inline constexpr int kTheoremPicture = 13;
inline constexpr int kBackPicture = 12;

}  // namespace parallelogram
