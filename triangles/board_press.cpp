// A press on the board fixes the start of the object, snapped to the construction, and checks
// the value typed for it.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <optional>

#include "kernel/construction_tables.h"
#include "kernel/perpendicular.h"
#include "kernel/snap.h"
#include "platform/numeric.h"
#include "shell/penalty.h"
#include "triangles/triangle_form.h"

namespace triangles {
namespace {

using kernel::BoardPoint;

BoardPoint Rounded(double x, double y) {
  return {platform::RoundHalfEven(x), platform::RoundHalfEven(y)};
}

BoardPoint RecordPoint(const kernel::PointRecord& r, int k) {
  return k == 1 ? BoardPoint{r.X1, r.Y1}
                : (k == 2 ? BoardPoint{r.X2, r.Y2} : BoardPoint{r.X3, r.Y3});
}

const std::string& RecordName(const kernel::PointRecord& r, int k) {
  return k == 1 ? r.Name1 : (k == 2 ? r.Name2 : r.Name3);
}

// The element whose value is typed for a circle choice, and the code of a wrong value.
struct TypedRadius {
  const char* element;
  int code;
};
std::optional<TypedRadius> RadiusOf(const std::string& choice) {
  if (choice == "CkA" || choice == "BkA") return TypedRadius{"a", 7};
  if (choice == "CkB" || choice == "AkB") return TypedRadius{"b", 8};
  if (choice == "BkC" || choice == "AkC") return TypedRadius{"c", 9};
  if (choice == "Sak") return TypedRadius{"ta", 55};
  if (choice == "Sbk") return TypedRadius{"tb", 56};
  if (choice == "Sck") return TypedRadius{"tc", 57};
  return std::nullopt;
}

}  // namespace

void TriangleForm::BoardMouseDown(const platform::MouseArgs& press) {
  HideList();
  if (press.Button != platform::kLeftButton) return;
  ThisStep.AnchorPoint = {0, 0};
  // A new gesture starts without a readout, so nothing of an earlier one can be read back.
  Text.SetCaption("");
  const std::string tool = CurrentTool;
  const double x = press.X;
  const double y = press.Y;
  const double typed = platform::Val(txtVstup->Text());
  const bool second = screen_ == TriangleScreen::Second;
  if (tool == kernel::ObjectKind::Segment) {
    static const std::map<std::string, int> kCodes = {{"a", 7}, {"b", 8}, {"c", 9}};
    const auto code = kCodes.find(CurrentChoice);
    if (code != kCodes.end()) PenaliseDrawing(code->second, ValueDiffers(CurrentChoice, typed));
    ThisStep.AnchorPoint = Rounded(x, y);
    SnapToNamedPoint(x, y, false, false);
  } else if (tool == kernel::ObjectKind::Ray) {
    static const std::map<std::string, int> kCodes = {{"Aalfa", 10}, {"Bbeta", 11}, {"Cgama", 12}};
    const auto code = kCodes.find(CurrentChoice);
    bool angleLogged = false;
    if (code != kCodes.end()) {
      // The second screen's examples give the angle last.
      const bool wrong =
          second ? Example.GivenValue[2] != typed : ValueDiffers(CurrentChoice.substr(1), typed);
      angleLogged = wrong && !WrongChoice;
      PenaliseDrawing(code->second, wrong);
    }
    ThisStep.AnchorPoint = Rounded(x, y);
    SnapToNamedPoint(x, y, true, angleLogged);
  } else if (tool == kernel::ObjectKind::Circle) {
    if (const auto radius = RadiusOf(CurrentChoice)) {
      PenaliseDrawing(radius->code, ValueDiffers(radius->element, typed));
    }
    FindCircleCentre(x, y);
  } else if (tool == kernel::ObjectKind::Perpendicular) {
    shell::Charge(19);
    PlaceOnReference(x, y);
    ComputePreviewLine();
  } else if (tool == kernel::ObjectKind::Parallel) {
    if (!second) {
      shell::Charge(20);
      PlaceOnReference(x, y);
      return;
    }
    static const std::map<std::string, int> kCodes = {{"va", 130}, {"vb", 131}, {"vc", 132}};
    const auto code = kCodes.find(CurrentChoice);
    if (code != kCodes.end()) PenaliseDrawing(code->second, ValueDiffers(CurrentChoice, typed));
    ThisStep.AnchorPoint = Rounded(x, y);
    BoardMouseMove({platform::kLeftButton, 0, press.X, press.Y});
  }
}

// The named point nearest to the press strictly within 8 pixels in both axes gives the anchor. A
// ray must start at its chosen vertex: some named point at the anchor must carry its name (one
// point, so that a circle centred on the vertex does not count against it).
void TriangleForm::SnapToNamedPoint(double x, double y, bool checkRayVertex, bool angleLogged) {
  const auto nearest = kernel::NearestNamedPoint(x, y, 8, SnapPoints(screen_));
  if (!nearest) return;
  ThisStep.AnchorPoint = nearest->Point;
  if (!checkRayVertex) return;
  if (screen_ == TriangleScreen::First && !angleLogged) return;
  const std::string vertex = CurrentChoice.substr(0, 1);
  for (int i = 1; i <= kernel::PointCount; ++i) {
    const kernel::PointRecord& r = kernel::PointTable(i);
    for (int k = 1; k <= std::min(SnapPoints(screen_), r.FigurePoints); ++k) {
      if (RecordPoint(r, k) == ThisStep.AnchorPoint && RecordName(r, k) == vertex) return;
    }
  }
  if (!WrongChoice) shell::Charge(23);
}

// The named point nearest to the press within 15 pixels in both axes; else the press itself.
void TriangleForm::FindCircleCentre(double x, double y) {
  const auto nearest = kernel::NearestNamedPoint(x, y, 15, SnapPoints(screen_));
  ThisStep.AnchorPoint = nearest ? nearest->Point : Rounded(x, y);
}

// The point of the reference line straight above or below the press.
void TriangleForm::PlaceOnReference(double x, double y) {
  const kernel::ConstructionObject& r = kernel::ObjectTable(kernel::CurrentObject);
  if (r.X2 == r.X1) {
    ThisStep.AnchorPoint = {r.X1, platform::RoundHalfEven(y)};
    return;
  }
  ThisStep.AnchorPoint = Rounded(x, r.Y1 + double(r.Y2 - r.Y1) / (r.X2 - r.X1) * (x - r.X1));
}

// The perpendicular through the anchor, across the board.
void TriangleForm::ComputePreviewLine() {
  kernel::PlaceEnds(
      ThisStep.PreviewLine,
      kernel::PerpendicularAcross(kernel::ObjectTable(kernel::CurrentObject).Angle,
                                  kernel::ToVector(ThisStep.AnchorPoint), Pic.Width, Pic.Height));
}

}  // namespace triangles
