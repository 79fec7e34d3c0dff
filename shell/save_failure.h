#pragma once
// Telling the pupil that a result could not be stored, why, and to tell the teacher. What was
// stored before is kept.
#include <string>

#include "shell/records.h"

namespace shell {

enum class ResultFile {
  Table,  // the results table of the exercise type: the row
  Log,    // the results log: the record
};

// The text for a failure outcome (IsFailure) of the file.
std::string NotStoredText(ResultFile file, SaveOutcome failure);

// Shows it in a message box.
void TellNotStored(ResultFile file, SaveOutcome failure);

}  // namespace shell
