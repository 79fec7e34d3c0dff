#pragma once
// The instructions of the quadrilateral screens' construction stages.

namespace quadrilaterals {

inline constexpr const char* kFourthVertexPrompt =
    "Čtvrtý vrchol leží v průniku dvou geometrických útvarů:";
inline constexpr const char* kFirstLocusHeading = "1. útvar:";
inline constexpr const char* kSecondLocusHeading = "2. útvar:";

}  // namespace quadrilaterals
