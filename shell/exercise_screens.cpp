#include "shell/exercise_screens.h"

#include <array>

#include "shell/data_files.h"

namespace shell {
namespace {

std::array<ExerciseScreenOpener, kExerciseTypeCount + 1>& Openers() {
  static std::array<ExerciseScreenOpener, kExerciseTypeCount + 1> openers;
  return openers;
}

bool IsExerciseType(int type) {
  return type >= 1 && type <= kExerciseTypeCount;
}

}  // namespace

void RegisterExerciseScreen(int firstType, int lastType, ExerciseScreenOpener opener) {
  for (int type = firstType; type <= lastType; ++type) {
    if (IsExerciseType(type)) Openers()[static_cast<std::size_t>(type)] = opener;
  }
}

void ClearExerciseScreens() {
  Openers().fill(nullptr);
}

platform::Form* OpenExerciseScreen(int exerciseType) {
  if (!IsExerciseType(exerciseType)) return nullptr;
  const ExerciseScreenOpener& opener = Openers()[static_cast<std::size_t>(exerciseType)];
  return opener ? &opener() : nullptr;
}

}  // namespace shell
