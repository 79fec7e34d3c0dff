#pragma once
// The geometry and drawing kernel: construction tables, geometry, and the drawing of
// construction objects with their labels on a board surface.
#include "kernel/angles.h"
#include "kernel/board_point.h"
#include "kernel/circles.h"
#include "kernel/construction_records.h"
#include "kernel/construction_tables.h"
#include "kernel/direction_class.h"
#include "kernel/intersections.h"
#include "kernel/label_spot.h"
#include "kernel/lines.h"
#include "kernel/points.h"
#include "kernel/rays.h"
#include "kernel/redraw.h"
#include "kernel/segments.h"
#include "kernel/transparent.h"
