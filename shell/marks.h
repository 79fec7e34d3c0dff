#pragma once
// The marks table and the mark of a series.
#include <cstdint>
#include <string>

namespace shell {

// Reads the marks file into MarksTable: one band "lowest|highest|mark" a line, fields read as
// numbers rounded halves to even. A line takes part only when its three fields are numbers 0..255
// and the lowest is not above the highest; other lines and bands after the fifth are left out.
// False when the file cannot be read or holds no such band (the table is then unusable).
bool LoadMarks(const std::string& path);

// The mark for good points out of total, as text; empty when no loaded band holds it. A band
// holds a percentage when it holds the percentage's whole-number part, so 66.7 % counts as 66
// and no score falls into the gap between bands 50|66 and 67|74. When several bands hold it, the
// later one in the file wins.
std::string ComputeMark(std::uint8_t good, std::uint8_t total);

}  // namespace shell
