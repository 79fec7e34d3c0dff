#pragma once
// The penalty recorder: wrong steps of the current example, their messages from Errors.dat, and
// the resets of an example's and a series' scores.
#include <cstdint>
#include <string>

namespace shell {

// Reads the error-message table at start-up. False when it cannot be read or holds no line with a
// code and a message; the start-up then reports it like a missing file.
bool LoadErrorsTable(const std::string& path);

// For every line of DataDir + "Errors.dat" that carries code, adds points to PenaltyPoints and
// appends an entry to ErrorLog: the line's message followed by penaltyText. A code the table
// lacks changes nothing. With ErrorLog full the points still count but no entry is stored. When
// the file cannot be read, the table read last is used and the pupil is told, once until the
// file can be read again.
void LogError(std::int16_t code, const std::string& penaltyText, std::int16_t points);

// Empties every stored entry of ErrorLog. ErrorCount is left to the caller.
void ClearErrorLog();

// A new example: no penalty points and no wrong steps counted. Entries stored before stay in
// ErrorLog until ClearErrorLog.
void ResetExamplePenalty();

// A new series: no good or bad points, and the example's penalty reset with ErrorLog emptied.
void ResetSeriesScore();

}  // namespace shell
