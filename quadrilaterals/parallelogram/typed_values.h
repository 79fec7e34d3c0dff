#pragma once
// Which given value each of the three typed values of the starting triangle must equal, and
// the error code of a mismatch.
#include <array>
#include <optional>
#include <string>

namespace parallelogram {

struct ValueCheck {
  int Given = 0;      // GivenValue index 0 to 2
  int Code = 0;       // logged when the typed value differs
  bool Half = false;  // a half diagonal: compared with half the given diagonal
};

// The checks of txtVstup, txtVstup2 and txtVstup3 for a theorem ("sss", "sus") and a starting
// triangle; none for a combination that is not checked.
std::optional<std::array<ValueCheck, 3>> TypedValueChecks(const std::string& theorem,
                                                          const std::string& triangle);

// The value a typed value is compared with.
float ExpectedValue(const ValueCheck& check, const std::array<float, 3>& given);

}  // namespace parallelogram
