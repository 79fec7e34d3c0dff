#pragma once
// The penalty recorder: wrong steps of the current example, their messages from Errors.dat, and
// the resets of an example's and a series' scores.
#include <cstdint>
#include <string>

#include "shell/penalty_points.h"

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

// A wrong step of `code`, charged with the points of the penalty table and told by their text
// after the message: LogError(code, PointsText(PointsOf(code), form), PointsOf(code)).
void Charge(std::int16_t code, PointsForm form = PointsForm::Usual);
// The same with a note before the points: the chosen theorem, a description of the step.
void Charge(std::int16_t code, const std::string& note);
// The same with the points of this case, for a code whose cost depends on it: the count of wrong
// steps at the check (301), a touching point picked wrongly in the tangent constructions (219).
void ChargePoints(std::int16_t code, int points, PointsForm form = PointsForm::Usual);

// Empties every stored entry of ErrorLog. ErrorCount is left to the caller.
void ClearErrorLog();

// A new example: no penalty points and no wrong steps counted. Entries stored before stay in
// ErrorLog until ClearErrorLog.
void ResetExamplePenalty();

// A new series: no good or bad points, and the example's penalty reset with ErrorLog emptied.
void ResetSeriesScore();

}  // namespace shell
