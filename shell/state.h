#pragma once
// Module variables of the shell shared by every screen. Directory variables end with '/', so a
// file name is built by plain concatenation: DataDir + "Znamky.dat".
#include <array>
#include <cstdint>
#include <string>

#include "shell/records.h"

namespace platform {
class Form;
}

namespace shell {

inline std::string WindowsDir;
inline std::string MediaDir;
inline std::string DataDir;

// The series chosen in the menu and on the setup screen.
inline std::uint8_t ExerciseType = 0;  // 1 to 20
inline std::string TopicName;
inline std::string ExerciseTypeName;
inline std::string PlayerName;
inline std::uint8_t ExampleCount = 0;  // 1 to 5

// Series totals, and the penalty and wrong steps of the current example.
inline std::uint8_t PositivePoints = 0;
inline std::uint8_t NegativePoints = 0;
inline std::int32_t PenaltyPoints = 0;
inline std::int32_t ErrorCount = 0;                              // used entries 1..ErrorCount
inline std::array<ErrorLogEntry, kErrorLogSize + 1> ErrorLog{};  // entry 0 unused

// Bands 1..MarkBandsLoaded come from the marks file; entry 0 is unused.
inline std::array<MarkBand, kMarkBandCount + 1> MarksTable{};
inline int MarkBandsLoaded = 0;

// The screen in front; every change of screen sets it.
inline platform::Form* CurrentForm = nullptr;

}  // namespace shell
