#pragma once
#include "kernel/construction_records.h"

namespace kernel {

// The ObjectTable entry a drawing procedure writes, or nullptr when index lies outside the
// table. A new object starts from a cleared entry that keeps only the names its caller set
// beforehand, so nothing of an earlier object at that index survives.
ConstructionObject* EntryToDraw(int index, bool isNew);

// A fresh PointRecord holding the first `count` points of object (1 to 3) with their names, all
// of them points of the figure.
PointRecord NamedPointsOf(const ConstructionObject& object, int count);

// The record of a ray or line: its first point, and its second point on the frame, which is no
// point of the figure.
PointRecord FramedLinePointsOf(const ConstructionObject& object);

}  // namespace kernel
