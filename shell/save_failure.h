#pragma once
// Telling the pupil that a result could not be stored. What was stored before is kept.
namespace shell {

// The results table of the exercise type was not rewritten (or is full).
void TellResultsTableNotSaved();

// The record of the series could not be appended to the results log.
void TellResultLogNotWritten();

}  // namespace shell
