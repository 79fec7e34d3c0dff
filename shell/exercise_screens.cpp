/*
 * Keeps one table indexed by exercise type, with slot 0 unused, that holds each type's opener and
 * task counter. Registration fills a range of slots, and every lookup checks the type's range
 * before indexing, so an out-of-range type never reaches the array.
 */
#include "shell/exercise_screens.h"

#include <array>

#include "shell/data_files.h"
#include "shell/state.h"

namespace shell {
namespace {

struct Registration {
  ExerciseScreenOpener Opener;
  PlayableTaskCounter Counter = nullptr;
};

// A function-local static is built on first use, so the table exists whenever a registration runs.
std::array<Registration, kExerciseTypeCount + 1>& Registrations() {
  static std::array<Registration, kExerciseTypeCount + 1> registrations;
  return registrations;
}

bool IsExerciseType(int type) {
  return type >= 1 && type <= kExerciseTypeCount;
}

}  // namespace

void RegisterExerciseScreen(int firstType, int lastType, ExerciseScreenOpener opener,
                            PlayableTaskCounter counter) {
  for (int type = firstType; type <= lastType; ++type) {
    // Types outside 1..kExerciseTypeCount are skipped, so a range such as 0..3 registers only
    // types 1 to 3.
    if (IsExerciseType(type)) Registrations()[static_cast<std::size_t>(type)] = {opener, counter};
  }
}

void ClearExerciseScreens() {
  Registrations().fill(Registration{});
}

bool HasPlayableTask(int exerciseType) {
  // An out-of-range type counts as playable here, while OpenExerciseScreen returns null for it.
  if (!IsExerciseType(exerciseType)) return true;
  const PlayableTaskCounter counter =
      Registrations()[static_cast<std::size_t>(exerciseType)].Counter;
  // With no counter the type counts as playable; otherwise it needs a positive count, e.g. type 7
  // counts the tasks of DataDir + "07.dat".
  return !counter || counter(DataDir + TaskFileName(exerciseType), exerciseType) > 0;
}

std::string NoPlayableTaskMessage(int exerciseType) {
  return "V souboru úloh " + TaskFileName(exerciseType) +
         " není žádná úloha, kterou by program mohl zadat. Cvičení nelze spustit; požádejte "
         "učitele o opravu souboru.";
}

platform::Form* OpenExerciseScreen(int exerciseType) {
  if (!IsExerciseType(exerciseType)) return nullptr;
  const ExerciseScreenOpener& opener =
      Registrations()[static_cast<std::size_t>(exerciseType)].Opener;
  // An empty opener means no screen is registered for the type.
  return opener ? &opener() : nullptr;
}

}  // namespace shell
