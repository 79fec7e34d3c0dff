/*
 * Registers and draws a point. DrawPoint takes the table entry, and PutPoint stores the position,
 * names, kind and the name of the line the point lies on. It then draws two 1-pixel strokes,
 * across and along that line's direction, and prints the label. The direction comes from the first
 * PointRecord whose two names match the first two UTF-8 characters of the line's name, in either
 * order. A new point's own record is appended last.
 */
#include "kernel/points.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "kernel/angles.h"
#include "kernel/construction_tables.h"
#include "kernel/label_spot.h"
#include "kernel/marks.h"
#include "kernel/object_entry.h"

namespace kernel {

namespace {

// The UTF-8 character at position n of text (counting from 0), empty past its end.
std::string CharacterAt(const std::string& text, int n) {
  // Each step passes one lead byte plus the continuation bytes (10xxxxxx) that follow it, so after
  // a two-byte character position 1 starts at byte 2.
  std::size_t start = 0;
  for (int i = 0; i <= n; ++i) {
    if (start >= text.size()) return {};
    std::size_t end = start + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    if (i == n) return text.substr(start, end - start);
    start = end;
  }
  return {};
}

// The direction of the line named by lineName, from the point named by its first character to
// the other; 0 when no record names that line.
float LineDirection(const std::string& lineName) {
  const std::string c1 = CharacterAt(lineName, 0);
  const std::string c2 = CharacterAt(lineName, 1);
  // Records are read only up to PointCount, and never beyond the table's last index. The first
  // matching record wins.
  const int count = std::min(PointCount, PointTable.kLastIndex);
  for (int i = 1; i <= count; ++i) {
    const PointRecord& record = PointTable(i);
    if (c1 == record.Name1 && c2 == record.Name2) {
      return DirectionAngle(record.X2 - record.X1, record.Y2 - record.Y1, 0.0f);
    }
    if (c2 == record.Name1 && c1 == record.Name2) {
      // With the names reversed the vector is negated, so the angle always runs from the point of
      // the first character.
      return DirectionAngle(record.X1 - record.X2, record.Y1 - record.Y2, 0.0f);
    }
  }
  return 0.0f;
}

}  // namespace

namespace detail {

void PutPoint(platform::Surface& surface, ConstructionObject& object, std::string kind,
              std::string name, BoardPoint p, std::string label, std::string lineName) {
  object.X1 = p.X;
  object.Y1 = p.Y;
  object.Name1 = std::move(name);
  object.Label1 = std::move(label);
  object.Kind = std::move(kind);
  object.Text = std::move(lineName);
  const float direction = LineDirection(object.Text);
  surface.DrawWidth = 1;
  // Without a class no strokes are drawn, and ProposedLabelSpot proposes (0, 0) for the label.
  if (const auto cls = ClassOfDirection(direction)) {
    const double t = std::tan(static_cast<double>(direction));
    StrokeAcross(surface, p, CrossHalf(*cls, t));
    StrokeAcross(surface, p, AlongHalf(*cls, t));
  }
  // The label is searched within 8 pixels of the proposed spot, for a text cell 15 wide.
  PlaceLabel(surface, ProposedLabelSpot(p, direction), 15, 8, object.Label1);
}

}  // namespace detail

void DrawPoint(platform::Surface& surface, const std::string& kind, const std::string& name,
               int index, int x, int y, const std::string& label, const std::string& lineName,
               bool isNew) {
  ConstructionObject* entry = EntryToDraw(index, isNew);
  if (entry == nullptr) return;
  detail::PutPoint(surface, *entry, kind, name, {x, y}, label, lineName);
  // Built from the entry after PutPoint, so it holds the stored position and name.
  if (isNew) AppendPointRecord(NamedPointsOf(*entry, 1));
}

}  // namespace kernel
