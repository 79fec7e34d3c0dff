// The given figure of the example, registered as the first objects of the construction once the
// pupil has marked the givens and closed the marking panel.
#include "circles/givens/given_figure.h"
#include "circles/tecny_form.h"
#include "kernel/kernel.h"
#include "platform/application.h"
#include "platform/random.h"

namespace circles {

namespace {

void Register(platform::Surface& board, const GivenElement& e) {
  if (kernel::ObjectCount >= kernel::ObjectTable.kLastIndex) return;
  const int n = ++kernel::ObjectCount;
  kernel::ConstructionObject& entry = kernel::ObjectTable(n);
  entry.Name1 = e.Name;
  entry.Name2 = e.Name2;
  using Kind = GivenElement::Kind;
  switch (e.Shape) {
    case Kind::Point:
      kernel::DrawPoint(board, kernel::ObjectKind::Point, e.Name, n, e.P1.X, e.P1.Y, e.Name,
                        e.OnLine, true);
      break;
    case Kind::Circle:
      kernel::DrawCircle(board, kernel::ObjectKind::Circle, n, e.P1.X, e.P1.Y, e.P1.X + e.Radius,
                         true);
      break;
    case Kind::Line:
      kernel::DrawLine(board, kernel::ObjectKind::Line, n, e.P1.X, e.P1.Y, e.P2.X, e.P2.Y, e.Value,
                       true);
      break;
    case Kind::Segment:
      kernel::DrawSegment(board, kernel::ObjectKind::Segment, n, e.P1.X, e.P1.Y, e.P2.X, e.P2.Y,
                          e.Value, e.Name, e.Name2, true, true, true);
      break;
  }
}

}  // namespace

void TecnyForm::PlaceGivens() {
  const int code = Code();
  if (code == 0) return;
  platform::Randomize();
  for (const GivenElement& e : MakeGivenFigure(code, Pic.Width, Pic.Height)) {
    Register(Pic.Image(), e);
  }
  kernel::RedrawConstruction(HidenPic.Image(), Pic.Image());
}

// The givens are placed once, and only after the marking released the tools; a close before that
// leaves the example waiting for its givens.
void TecnyForm::MarkingPanelClosed() {
  if (GivensPending != 1) return;
  PlaceGivens();
  GivensPending = 2;
  platform::Wait(100);
}

}  // namespace circles
