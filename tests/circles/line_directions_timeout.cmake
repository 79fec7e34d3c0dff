# A line whose far ends run off by billions of pixels can keep the drawing busy for many minutes:
# the sweeps of lines in every direction fail there instead of holding up the whole run.
set_tests_properties(
  LineDirections.RaysInEveryWholeDegree
  LineDirections.LinesInEveryWholeDegree
  LineDirections.PerpendicularsAndParallelsToLinesAlongTheAxes
  LineDirections.PerpendicularAndParallelToTheLevelLineThatStandsIn
  LineDirections.AxisPerpendicularAndParallelOfASegmentAlongAnAxis
  PROPERTIES TIMEOUT 300)
