#pragma once
// The rules each exercise screen puts on the lines of its task file. Each check returns the
// problems it finds in one line (empty when the line is fine).
#include <string>
#include <vector>

namespace tools_test {

using Fields = std::vector<std::string>;  // index 0 is field 1
using Problems = std::vector<std::string>;

// First triangle screen, types 1-3.
Problems CheckTriangle1Line(int type, const Fields& fields);
// Second triangle screen, types 4-8.
Problems CheckTriangle2Line(int type, const Fields& fields);
// General quadrilateral (type 9) and trapezoid (type 11).
Problems CheckQuadrilateralLine(int type, const Fields& fields);
// Parallelogram (type 10): line_number counts from 1; the whole file is needed for the search
// of the partner line that the starting-triangle choice makes.
Problems CheckParallelogramLine(const std::vector<Fields>& file, int line_number);
// Circle and tangent screen, types 12-20.
Problems CheckCircleLine(int type, const Fields& fields);

// The task codes each type must offer, one line each (the circle types: one line).
std::vector<std::string> TaskCodesOfType(int type);
// The trapezoid codes that cannot be constructed (the ray of the given angle lies on the parallel).
bool IsUndeterminedTrapezoidCode(const std::string& code);

}  // namespace tools_test
