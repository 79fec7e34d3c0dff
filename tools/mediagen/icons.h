/*
 * Declares the pictogram painters. Each takes a surface, the top-left corner (x, y) and side of a
 * square box, and a colour.
 */
#pragma once
// Pictograms of the tools and buttons, drawn into a square box in one colour.
#include "tools/mediagen/style.h"

namespace mediagen::icons {

// Pen widths and dot sizes grow with size but never drop below 1.2 pixels; round stroke ends can
// reach a little past the box.
void Segment(Surface& s, double x, double y, double size, Color c);
void Line(Surface& s, double x, double y, double size, Color c);
void Ray(Surface& s, double x, double y, double size, Color c);
void Perpendicular(Surface& s, double x, double y, double size, Color c);
void Parallel(Surface& s, double x, double y, double size, Color c);
void Circle(Surface& s, double x, double y, double size, Color c);
void Midpoint(Surface& s, double x, double y, double size, Color c);
void Axis(Surface& s, double x, double y, double size, Color c);
void Intersection(Surface& s, double x, double y, double size, Color c);
void Triangle(Surface& s, double x, double y, double size, Color c);
void SymmetryCentre(Surface& s, double x, double y, double size, Color c);
void StepBack(Surface& s, double x, double y, double size, Color c);
void Theorem(Surface& s, double x, double y, double size, Color c);
void Confirm(Surface& s, double x, double y, double size, Color c);
void ImagePoint(Surface& s, double x, double y, double size, Color c);

// Check draws Confirm inside a ring. NewSheet and Table paint white parts as well as c, whatever c
// is.
void Check(Surface& s, double x, double y, double size, Color c);
void NewSheet(Surface& s, double x, double y, double size, Color c);
void Table(Surface& s, double x, double y, double size, Color c);
void Back(Surface& s, double x, double y, double size, Color c);
void Exit(Surface& s, double x, double y, double size, Color c);

}  // namespace mediagen::icons
