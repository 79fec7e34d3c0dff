/*
 * Registers and draws the sample construction. Each object reserves its entry through NextEntry
 * just before its Draw call, so entries follow ObjectCount in call order. The reference-picture
 * test compares the resulting board against a stored picture.
 */
#include "sample_construction.h"

#include "kernel/kernel.h"

namespace kernel_test {

namespace {

// Pre-increments kernel::ObjectCount, so a count of 0 gives entry 1. It stores both names before
// the Draw call reads the entry, and returns the index passed on to that call.
int NextEntry(const char* name1, const char* name2) {
  const int index = ++kernel::ObjectCount;
  kernel::ObjectTable(index).Name1 = name1;
  kernel::ObjectTable(index).Name2 = name2;
  return index;
}

}  // namespace

void RegisterSampleConstruction(platform::Surface& board) {
  using namespace kernel;
  // The side's first end, the circle's centre and the ray's origin all lie at (80, 250), so they
  // meet at A in the picture.
  DrawSegment(board, "usecka", NextEntry("A", "B"), 80, 250, 280, 230, 6.2f, "A", "B", true, true,
              true);
  DrawCircle(board, "kruznice", NextEntry("k", ""), 80, 250, 170, true);
  DrawRay(board, "poloprimka", NextEntry("A", "X"), 80, 250, 160, 130, "X", true);
  DrawLine(board, "primka", NextEntry("p", ""), 30, 60, 200, 100, 3.0f, true);
  DrawLine(board, "rovnobezka", NextEntry("q", ""), 200, 300, 300, 250, 0.0f, true);
  DrawPerpendicular(board, "kolmice", NextEntry("c", ""), 250, 60, 230, 200, true);
  DrawPoint(board, "bod", "C", NextEntry("", ""), 180, 240, "C", "AB", true);
}

}  // namespace kernel_test
