/*
 * Fetches the table entry that a drawing procedure writes, and builds the PointRecord that is
 * appended for a new object.
 */
#include "kernel/object_entry.h"

#include <utility>

#include "kernel/construction_tables.h"

namespace kernel {

ConstructionObject* EntryToDraw(int index, bool isNew) {
  if (!ObjectTable.Contains(index)) return nullptr;
  ConstructionObject& entry = ObjectTable(index);
  if (isNew) {
    // The names are moved out before the entry is overwritten, so the new object keeps the names
    // its caller set and loses every other field.
    ConstructionObject cleared;
    cleared.Name1 = std::move(entry.Name1);
    cleared.Name2 = std::move(entry.Name2);
    entry = std::move(cleared);
  }
  return &entry;
}

PointRecord NamedPointsOf(const ConstructionObject& object, int count) {
  PointRecord record;
  record.FigurePoints = count;
  record.X1 = object.X1;
  record.Y1 = object.Y1;
  record.Name1 = object.Name1;
  // A count of 3 or more copies three points, but FigurePoints keeps the count as given.
  if (count < 2) return record;
  record.X2 = object.X2;
  record.Y2 = object.Y2;
  record.Name2 = object.Name2;
  if (count < 3) return record;
  record.X3 = object.X3;
  record.Y3 = object.Y3;
  record.Name3 = object.Name3;
  return record;
}

PointRecord FramedLinePointsOf(const ConstructionObject& object) {
  PointRecord record = NamedPointsOf(object, 2);
  // The frame point stays in the record but is not counted as a point of the figure.
  record.FigurePoints = 1;
  return record;
}

}  // namespace kernel
