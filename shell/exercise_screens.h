#pragma once
// Which screen the setup screen opens for an exercise type. The exercise screens register
// themselves at program start, so the shell does not depend on them.
#include <functional>
#include <string>

namespace platform {
class Form;
}

namespace shell {

// Loads the exercise screen (its load starts the first example) and returns it, not yet shown.
using ExerciseScreenOpener = std::function<platform::Form&()>;

// How many tasks of the task file at path the screen can play for the exercise type.
using PlayableTaskCounter = int (*)(const std::string& path, int exerciseType);

// The opener for types firstType..lastType; a later registration replaces an earlier one.
void RegisterExerciseScreen(int firstType, int lastType, ExerciseScreenOpener opener,
                            PlayableTaskCounter counter = nullptr);

// Forgets every registration (tests).
void ClearExerciseScreens();

// False when the screen of the type can play no task of its file DataDir + "NN.dat" (also when
// the file cannot be read). True when no counter is registered for the type.
bool HasPlayableTask(int exerciseType);

// What the setup screen tells the pupil when HasPlayableTask is false.
std::string NoPlayableTaskMessage(int exerciseType);

// The loaded exercise screen of the type, or null when no screen is registered for it.
platform::Form* OpenExerciseScreen(int exerciseType);

}  // namespace shell
