#pragma once
// The task codes of the parallelogram screen: which elements they give, which values they draw
// and how the construction starts.
#include <array>
#include <optional>
#include <string>

#include "platform/surface.h"

namespace parallelogram {

// Vertex-triangle tasks start from ABC, BCD, CDA or DAB and seek one image point;
// centre-triangle tasks start from ABS, BCS, CDS or DAS and seek two.
enum class TaskGroup { None, Vertex, Centre };

TaskGroup GroupOf(const std::string& taskCode);

// The starting triangles in the order of the list's rows, and the vertex each vertex triangle
// lacks.
inline constexpr const char* kVertexTriangles[] = {"ABC", "BCD", "CDA", "DAB"};
inline constexpr const char* kMissingVertex[] = {"D", "A", "B", "C"};
inline constexpr const char* kCentreTriangles[] = {"ABS", "BCS", "CDS", "DAS"};
inline constexpr const char* kVertices[] = {"A", "B", "C", "D"};

// Whether name is one of four names.
bool OneOf(const std::string& name, const char* const (&names)[4]);

// Letter k (from 0) of a point or triangle name; empty past its end.
std::string Letter(const std::string& name, std::size_t k);

// The three given elements of a code, as numbers of the sample figure's elements (1 to 12);
// none for a code outside "01" to "60".
std::optional<std::array<int, 3>> GivenElementsOf(const std::string& taskCode);

// Draws the three given values of a code until its validity rule holds; none for a code
// outside "01" to "60". The board is the one the fourth vertex of codes 09 to 16 must fit on.
std::optional<std::array<int, 3>> DrawGivenValues(const std::string& taskCode,
                                                  const platform::Surface& board);

// The rules, for tests.
bool TriangleRule(const std::array<int, 3>& v);
bool FourthVertexRule(const std::array<int, 3>& v, const platform::Surface& board);
bool HalfDiagonalRule(const std::array<int, 3>& v);
bool EvenDiagonalsRule(const std::array<int, 3>& v);

}  // namespace parallelogram
