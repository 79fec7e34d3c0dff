#pragma once
// Names of the data files in the data directory.
#include <string>

#include "platform/numeric.h"

namespace shell {

inline constexpr int kExerciseTypeCount = 20;
inline constexpr const char* kResultsLogFile = "Vysledky.dat";
inline constexpr const char* kMarksFile = "Znamky.dat";
inline constexpr const char* kErrorsFile = "Errors.dat";

// "07.dat": the task file of an exercise type.
inline std::string TaskFileName(int exerciseType) {
  return platform::Format00(exerciseType) + ".dat";
}

// "07.res": the results table of an exercise type.
inline std::string ResultsFileName(int exerciseType) {
  return platform::Format00(exerciseType) + ".res";
}

}  // namespace shell
