#pragma once
// Which screen the setup screen opens for an exercise type. The exercise screens register
// themselves at program start, so the shell does not depend on them.
#include <functional>

namespace platform {
class Form;
}

namespace shell {

// Loads the exercise screen (its load starts the first example) and returns it, not yet shown.
using ExerciseScreenOpener = std::function<platform::Form&()>;

// The opener for types firstType..lastType; a later registration replaces an earlier one.
void RegisterExerciseScreen(int firstType, int lastType, ExerciseScreenOpener opener);

// Forgets every registration (tests).
void ClearExerciseScreens();

// The loaded exercise screen of the type, or null when no screen is registered for it.
platform::Form* OpenExerciseScreen(int exerciseType);

}  // namespace shell
