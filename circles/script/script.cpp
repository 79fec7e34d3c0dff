#include "circles/script/script.h"

#include <algorithm>

#include "circles/dialogue/faces.h"
#include "kernel/construction_records.h"

namespace circles::script {

namespace {

using namespace face;
namespace kind = kernel::ObjectKind;

// ---- Prompts ----

constexpr const char* kFirst = "Zvol ze zadaných křivek tu, kterou začneš.";
constexpr const char* kPickTwo = "Označ na kreslící ploše průsečíky.";
constexpr const char* kPickOne = "Označ na kreslící ploše průsečík.";
constexpr const char* kPickLines = "Označ na kreslící ploše průsečík přímek.";
constexpr const char* kPickFoot = "Označ na kreslící ploše průsečík přímky a kolmice.";
constexpr const char* kPickOnK2 = "Označ na kreslící ploše průsečíky přímky a kružnice k2.";
constexpr const char* kParallels = "Narýsuj všechny přímky, rovnoběžné se zadanou přímkou.";
constexpr const char* kTangents = "Narýsuj všechny tečny, procházející bodem A.";
constexpr const char* kContinue = "Zvol další křivku, kterou budeš pokračovat.";
constexpr const char* kGivenContinue = "Zvol ze zadaných křivek tu, kterou budeš pokračovat.";
constexpr const char* kDraw = "Zvol další křivku, kterou narýsuješ.";
constexpr const char* kClickMidpoint = "Zvol kliknutím na kreslící ploše střed úsečky.";

// The faces of a pick step: the intersection on cmd(1), the others hidden.
constexpr Faces kPickFaces = {kIntersection, kPerpendicular, kParallel, kCircle};

// ---- Outcomes ----

// A pick leaves the descriptions as the arming left them.
constexpr Outcome kPicked{Then::Next, Prompt::Step, Description::Kept};
constexpr Outcome kNextHiding{Then::Next, Prompt::Step, Description::Hidden};
constexpr Outcome kFinishedHiding{Then::Finished, Prompt::Step, Description::Hidden};
constexpr Outcome kOnlyStepBack{Then::Locked, Prompt::Kept, Description::Emptied};
constexpr Outcome kLockedKeepingRows{Then::Locked, Prompt::Emptied, Description::Kept};
constexpr Outcome kLockedHiding{Then::Locked, Prompt::Emptied, Description::Hidden};
constexpr Outcome kLockedEmptyingFirst{Then::Locked, Prompt::Emptied, Description::FirstEmptied};
// The perpendicular through C of code 05 asks for the intersection without naming the lines.
constexpr Outcome kPickedOne{.Says = kPickOne};

// ---- What the buttons offer ----

Button Ray(const char* from) {
  return {.Is = Offer::Ray, .Name = from};
}
Button LockingAs(Button button, const Faces& faces) {
  button.LocksAs = faces;
  return button;
}
// Code 03's ray locks the tools with the perpendicular and the circle, whatever the step shows.
Button RayFromSOfCode3() {
  return LockingAs(Ray("S"), kUsual);
}
Button Pick(const char* name = "") {
  return {.Is = Offer::Intersection, .Name = name};
}
// The midpoint of p and q; with no ends, the one the pick before left.
Button Midpoint(const char* p = "", const char* q = "", std::int16_t charge = 0,
                bool describesAB = false) {
  return {
      .Is = Offer::Midpoint, .Name = p, .Other = q, .Charge = charge, .DescribesAB = describesAB};
}
// A circle about S where no step expects one; "": the circle keeps the name its entry holds.
Button WrongCircle(const char* name) {
  return {.Is = Offer::Circle, .Name = name, .Charge = 21};
}
Button List(const char* tool, std::vector<Row> rows, bool wide = false, const char* name = "") {
  return {.Is = Offer::List, .Name = name, .Tool = tool, .Rows = std::move(rows), .Wide = wide};
}
Button Perpendiculars(std::vector<Row> rows, bool wide = false) {
  return List(kind::Perpendicular, std::move(rows), wide);
}
Button Lines(std::vector<Row> rows) {
  return List(kind::Line, std::move(rows));
}
Button Circles(const char* name, std::vector<Row> rows) {
  return List(kind::Circle, std::move(rows), true, name);
}

// ---- Rows of the lists ----

// A row referring to the object of the tag; choosing it names the new object and describes it,
// a perpendicular with its sign `sign` pixels in.
Row To(const std::string& caption, const std::string& tag, const std::string& name = "",
       const std::string& description = "", int sign = 0) {
  return {.Caption = caption, .Tag = tag, .Names = name, .Describes = description, .Sign = sign};
}
Row Charging(Row row, std::int16_t code) {
  row.Wrong = code;
  return row;
}
Row Unshown(Row row) {
  row.DescriptionShown = false;
  return row;
}
Row Needing(Row row, const char* kindOfObject) {
  row.Needs = kindOfObject;
  return row;
}

// A parallel to the object of the tag, named and described "přímka b1, b1||a".
Row Along(const std::string& caption, const std::string& tag, const std::string& name) {
  return {.Caption = caption,
          .Tag = tag,
          .Names = name,
          .Describes = name.empty() ? "" : "přímka " + name + ", " + name + "||" + tag};
}
// A parallel where none belongs is named by the step it is drawn at.
const char* ParallelName(int step) {
  static const char* const kNames[] = {"", "b1", "b2", "b5", "b3", "b4", "b5", "b6"};
  return step >= 1 && step <= 7 ? kNames[step] : "";
}
// The parallels of codes 02 and 04 to 09: to the line a, and to the second line or segment where
// the code has one (its parallel named only up to step 5).
Button Parallels(int step, const char* second = nullptr, const char* secondCaption = nullptr) {
  std::vector<Row> rows = {Along("s přímkou a", "a", ParallelName(step))};
  if (second) rows.push_back(Along(secondCaption, second, step <= 5 ? ParallelName(step) : ""));
  return List(kind::Parallel, std::move(rows));
}
Button ParallelsToAB(int step) {
  return Parallels(step, "AB", "s úsečkou AB");
}
Button ParallelsToB(int step) {
  return Parallels(step, "b", "s přímkou b");
}
Button ParallelsToSA(const char* name) {
  return List(kind::Parallel, {Along("s úsečkou SA", "SA", name)});
}
Button ParallelsToAS(int step) {
  return List(kind::Parallel, {Along("s přímkou AS", "AS", ParallelName(step))});
}

// A circle of the list about `centre`: free, always wrong, or wrong unless it is the centre that
// task step `against` names.
Row About(const char* caption, const char* description, const char* centre) {
  return {.Caption = caption, .Describes = description, .Centre = centre};
}
Row AlwaysWrong(Row row) {
  return Charging(row, 124);
}
Row Against(int taskStep, Row row) {
  row.AgainstTaskStep = taskStep;
  return row;
}

// A line from A to the point `to` ("": no point makes it right).
Row LineTo(const char* caption, const char* name, const char* to) {
  return {.Caption = caption, .Names = name, .Describes = caption, .To = to};
}

// ---- What the board expects ----

// A circle where no step expects one: its button charged it.
constexpr Rule kStrayCircle{.Is = Check::Misplaced, .After = kLockedHiding};

Rule Named(Rule rule, const char* name) {
  rule.Name = name;
  return rule;
}
Rule WithWrongChoice(Rule rule, Outcome after) {
  rule.OtherAfterWrongChoice = true;
  rule.AfterWrongChoice = after;
  return rule;
}
Rule Finishing(Rule rule, Outcome after) {
  rule.After = after;
  return rule;
}

// The perpendicular through a point, within 14 pixels; its intersections with `cut` are picked
// next.
Rule PerpendicularThrough(const char* point, const char* name, const char* cut = "") {
  return {.Is = Check::Line,
          .Name = name,
          .Through = point,
          .Tolerance = 15,
          .Wrong = 211,
          .Cut = cut,
          .NoCut = static_cast<std::int16_t>(*cut ? 209 : 0)};
}
// The same, also passing through the point after the snap.
Rule PassingThrough(const char* point, const char* name, const char* cut = "") {
  Rule rule = PerpendicularThrough(point, name, cut);
  rule.PassTest = true;
  return rule;
}
// A tool that has no part in the step: registered as drawn and charged.
Rule Stray(std::int16_t code, const char* name, bool chargedAfterWrongChoice, Outcome after,
           int steps = 1) {
  return {.Is = Check::Misplaced,
          .Name = name,
          .Wrong = code,
          .ChargedAfterWrongChoice = chargedAfterWrongChoice,
          .Steps = steps,
          .After = after};
}
// A parallel in the constructions of circles (codes 04 to 09): the tools stay as they stand.
Rule StrayParallel(const char* name) {
  return Stray(20, name, true, kOnlyStepBack);
}
Rule StrayParallel(int step) {
  return StrayParallel(ParallelName(step > 5 ? 0 : step));
}
// The circle k through A about its centre that finishes codes 04 to 08.
Rule CircleK(std::int16_t wrong, int tolerance = 2) {
  return {.Is = Check::Circle,
          .Tolerance = tolerance,
          .Judged = Radius::ThroughA,
          .Wrong = wrong,
          .After = kFinishedHiding};
}
// Code 08 charges a wrong radius even after a wrong centre was charged.
Rule CircleKAfterAnyCentre(std::int16_t wrong, int tolerance) {
  Rule rule = CircleK(wrong, tolerance);
  rule.ChargedAfterWrongChoice = true;
  return rule;
}
// Code 09: the circles l1 and l2 of radius |A S1| and |A S2|.
Rule Solution(Outcome after) {
  return {.Is = Check::Circle,
          .Tolerance = 4,
          .Judged = Radius::AToCentre,
          .Wrong = 212,
          .After = after};
}
Rule MidpointNamed(const char* name, const char* onLine) {
  return {.Is = Check::Midpoint,
          .Name = name,
          .Tolerance = 5,
          .Wrong = 205,
          .After = {Then::Next, Prompt::Step, Description::FirstEmptied},
          .OnLine = onLine};
}
Rule OnePick(const char* name, std::int16_t wrong, int taskStep, const char* onLine) {
  return {.Is = Check::One,
          .Name = name,
          .Wrong = wrong,
          .After = kPicked,
          .TaskStep = taskStep,
          .OnLine = onLine};
}
Rule PairPick(std::int16_t wrong, int taskStep, const char* onLine) {
  return {.Is = Check::Pair,
          .Wrong = wrong,
          .After = kPicked,
          .TaskStep = taskStep,
          .SecondTaskStep = taskStep + 1,
          .OnLine = onLine};
}
// The axis of AB placed at the press, with its midpoint C: steps 1 and 2 at once.
Rule Axis(const char* cut) {
  return {.Is = Check::Axis,
          .Name = "b",
          .Tolerance = 15,
          .Wrong = 211,
          .Cut = cut,
          .NoCut = static_cast<std::int16_t>(*cut ? 209 : 0),
          .Steps = 2};
}

// ---- 01 and 02: the tangents to k parallel (01) or perpendicular (02) to a ----

// clang-format off
// The line b through S, cut with k; the task's Item3 names its tool.
Board LineBThroughS() {
  return {
    .Perpendicular = {.Is = Check::Line, .Name = "b", .Through = "S", .Tolerance = 15,
                      .PassTest = true, .Wrong = 202, .Cut = "k", .NoCut = 203,
                      .Tool = kind::Perpendicular, .WrongTool = 19, .PlaceChargedWithWrongTool = true,
                      .AfterWrongTool = kLockedKeepingRows},
    .Parallel = {.Is = Check::Line, .Name = "b", .Through = "S", .By = Snap::Window, .Above = 8,
                 .Below = 8, .Wrong = 215, .Cut = "k", .NoCut = 204,
                 .Tool = kind::Parallel, .WrongTool = 20, .AfterWrongTool = kLockedKeepingRows},
    .Circle = kStrayCircle};
}

// The tangent t1 (step 4) or t2 (step 5) through a touching point that the other has not taken.
Board Tangent(int step) {
  const bool last = step == 5;
  const char* name = last ? "t2" : "t1";
  const char* beside = last ? "t1" : "";
  return {
    .Perpendicular = {.Is = Check::Tangent, .Name = name, .Through = "A1", .OrThrough = "A2",
                      .Beside = beside, .Above = 8, .Below = 8, .Wrong = 211,
                      .Tool = kind::Perpendicular, .WrongTool = 19, .Steps = last ? 0 : 1,
                      .After = last ? kFinished : kNext, .AfterWrongTool = kLockedKeepingRows},
    .Parallel = {.Is = Check::Tangent, .Name = name, .Through = "A1", .OrThrough = "A2",
                 .Beside = beside, .Above = last ? 3 : 8, .Below = 8, .Wrong = 215,
                 .Tool = kind::Parallel, .WrongTool = 20, .After = last ? kFinished : kNext,
                 // A tangent of the wrong tool finishes nothing: only the step back is left.
                 .AfterWrongTool = {Then::Locked, Prompt::Emptied, Description::FirstEmptied}},
    .Circle = kStrayCircle};
}
// clang-format on

Button PerpendicularsOfTangents(int code, int step) {
  if (code == 1) {
    if (step == 1) return Perpendiculars({To("k přímce a", "a", "b", "přímka b, b      a", 66)});
    return Perpendiculars({To("k přímce a", "a")});
  }
  if (step != 4 && step != 5) {
    return Perpendiculars(
        {Unshown(To("k přímce a", "a")), Needing(To("k přímce b", "b"), kind::Parallel)});
  }
  const std::string t = step == 4 ? "t1" : "t2";
  return Perpendiculars(
      {Unshown(To("k přímce a", "a", t, "přímka " + t + ", " + t + "      a", 70)),
       Needing(To("k přímce b", "b", t, "přímka " + t + ", " + t + "   b", 70), kind::Parallel)});
}

Button ParallelsOfTangents(int code, int step) {
  if (code == 2) return Parallels(step);
  const std::string t = step == 4 ? "t1" : (step == 5 ? "t2" : "");
  Row toA = Along("s přímkou a", "a", t);
  if (t.empty()) toA.DescriptionShown = false;
  // The parallel to b is perpendicular to a: never a tangent of code 01.
  Row toB = Needing(Charging(Along("s přímkou b", "b", t), 134), kind::Perpendicular);
  toB.KeepsFaces = true;
  return List(kind::Parallel, {toA, toB});
}

std::vector<Step> TangentSteps(int code) {
  const Rule pair = PairPick(219, 1, "b");
  auto pick = [&](int step, const char* name, const char* circle) {
    return Step{code,
                step,
                Layout::Pick,
                kPickFaces,
                kPickTwo,
                false,
                {Pick(name), PerpendicularsOfTangents(code, step), ParallelsOfTangents(code, step),
                 WrongCircle(circle)},
                {.Circle = kStrayCircle, .Intersection = pair}};
  };
  // A touching point picked away from both candidates costs 3 points here.
  Step second = pick(2, "A1", "k2");
  second.Expects.Intersection.Points = 3;
  Step third = pick(3, "A2", "k3");
  third.Expects.Intersection.Points = 3;
  return {
      {code,
       1,
       Layout::Start,
       kUsual,
       kFirst,
       false,
       {Ray("S"), PerpendicularsOfTangents(code, 1), ParallelsOfTangents(code, 1),
        WrongCircle("k1")},
       LineBThroughS()},
      second,
      third,
      {code,
       4,
       Layout::Open,
       kUsual,
       kParallels,
       false,
       {Ray("S"), PerpendicularsOfTangents(code, 4), ParallelsOfTangents(code, 4), WrongCircle("")},
       Tangent(4)},
      {code,
       5,
       Layout::Open,
       kUsual,
       kParallels,
       false,
       {Button{}, PerpendicularsOfTangents(code, 5), ParallelsOfTangents(code, 5), WrongCircle("")},
       Tangent(5)},
  };
}

// ---- 03: the tangents to k through A ----

std::vector<Step> TangentsThroughA() {
  // Neither a perpendicular nor a parallel has a part here; a perpendicular does not even count
  // as a step.
  auto perpendicular = [](const char* name) { return Stray(19, name, true, kLocked, 0); };
  auto parallel = [](const char* name) { return Stray(20, name, true, kLocked); };
  auto toSA = [](const std::string& n) {
    return Perpendiculars({To("k úsečce SA", "SA", n, "přímka " + n + ", " + n + "      SA", 80)});
  };
  auto tangents = [](const char* t) {
    return Lines({LineTo("přímka AS", "AS", ""), LineTo("přímka AT1", t, "T1"),
                  LineTo("přímka AT2", t, "T2")});
  };
  const Rule overSA = WithWrongChoice({.Is = Check::Circle,
                                       .Tolerance = 4,
                                       .Judged = Radius::HalfOfSA,
                                       .Wrong = 206,
                                       .Cut = "k",
                                       .NoCut = 207,
                                       .After = kNextHiding},
                                      kLocked);
  const Rule tangent{.Is = Check::LineFromA, .Wrong = 208, .After = kNextHiding};
  Rule second = Finishing(tangent, kFinishedHiding);
  second.Beside = "t1";
  Rule pair = PairPick(219, 2, "b");
  pair.CandidatesNeeded = false;
  // clang-format off
  return {
    {3, 1, Layout::Start, kWithMidpoint, kFirst, false,
     {RayFromSOfCode3(), Midpoint("S", "A"), ParallelsToSA("b"), WrongCircle("k1")},
     {.Parallel = parallel("b"), .Circle = {.Is = Check::Misplaced, .After = kLocked},
      .Midpoint = MidpointNamed("B", "SA")}},
    {3, 2, Layout::Open, kUsual, kContinue, false,
     {Ray("S"), toSA("c1"), ParallelsToSA("c"),
      Circles("l", {AlwaysWrong(About("kružnice l, střed v bodě S", "kružnice l(S, r = |SB|)", "S")),
                    AlwaysWrong(About("kružnice l, střed v bodě A", "kružnice l(A, r = |SB|)", "A")),
                    About("kružnice l, střed v bodě B", "kružnice l(B, r = |SB|)", "B")})},
     {.Perpendicular = perpendicular("c1"), .Parallel = parallel("c"), .Circle = overSA}},
    {3, 3, Layout::Pick, kPickFaces, kPickTwo, false,
     {Pick("T1"), {}, ParallelsToSA(""), WrongCircle("k2")},
     {.Parallel = parallel(""), .Circle = kStrayCircle, .Intersection = pair}},
    {3, 4, Layout::Pick, kPickFaces, kPickTwo, false,
     {Pick("T2"), {}, ParallelsToSA("")},
     {.Parallel = parallel(""), .Intersection = pair}},
    {3, 5, Layout::Open, kWithLine, kTangents, false,
     {RayFromSOfCode3(), toSA("c2"), ParallelsToSA("d"), tangents("t1")},
     {.Perpendicular = perpendicular("c2"), .Parallel = parallel("d"), .Line = tangent}},
    {3, 6, Layout::Open, kWithLine, kTangents, false,
     {RayFromSOfCode3(), toSA("c3"), ParallelsToSA("e"), tangents("t2")},
     {.Perpendicular = perpendicular("c3"), .Parallel = parallel("e"),
      .Line = second}},
  };
  // clang-format on
}

// ---- 04 to 08: the circle k ----

// The axis of AB of codes 05 and 06, at once from the list of cmd(1), or as the midpoint C and
// the perpendicular b through it.
Step AxisStep(int code) {
  return {code,
          1,
          Layout::Start,
          kWithAxis,
          kFirst,
          false,
          {List("osa", {To("úsečky AB", "AB", "b", "přímka b, b      AB", 66)}),
           Midpoint("A", "B", 0, true), ParallelsToAB(1),
           // Code 05's wrong circle shows the perpendicular on cmd(2).
           code == 5 ? LockingAs(WrongCircle("k1"), {kAxis, kPerpendicular, kParallel, kCircle})
                     : WrongCircle("k1")},
          {.Perpendicular = Axis(code == 5 ? "a" : ""),
           .Parallel = StrayParallel(1),
           .Circle = kStrayCircle,
           .Midpoint = MidpointNamed("C", "AB")}};
}

Button PerpendicularToABOrA() {
  return Perpendiculars({To("k úsečce AB", "AB", "b", "přímka b, b      AB", 66),
                         Charging(To("k přímce a", "a", "b", "přímka b, b      a", 66), 135)});
}

// The foot of the perpendicular c through A on a (07) or on b (08).
Button FeetThroughA(bool bIsWrong) {
  return Perpendiculars(
      {To("k přímce a, průsečík v bodě A", "a", "c", "přímka c, c      a", 70),
       Charging(To("k přímce b, průsečík v bodě A", "b", "c", "přímka c, c      b", 66),
                bIsWrong ? 135 : 0)},
      true);
}

std::vector<Step> CirclesK() {
  const Rule misplacedPerpendicular = Stray(19, "c", false, kOnlyStepBack);
  // clang-format off
  return {
    // 04: the smallest circle k through A touching a. Givens: the point A, the line a.
    {4, 1, Layout::Start, kUsual, kFirst, false,
     {Ray("A"), Perpendiculars({To("k přímce a", "a", "b", "přímka b, b      a", 70)}),
      Parallels(1), WrongCircle("k1")},
     {.Perpendicular = WithWrongChoice(PerpendicularThrough("A", "b", "a"), kOnlyStepBack),
      .Parallel = StrayParallel("b"), .Circle = kStrayCircle}},
    {4, 2, Layout::Pick, kPickFaces, kPickOne, false,
     {Pick(), {}, Parallels(2), WrongCircle("k1")},
     {.Circle = kStrayCircle, .Intersection = OnePick("B", 214, 1, "b")}},
    {4, 3, Layout::Open, kWithMidpoint, kDraw, false,
     {Ray("A"), Midpoint("A", "B"), Parallels(3), WrongCircle("k1")},
     {.Parallel = StrayParallel("b2"), .Circle = kStrayCircle, .Midpoint = MidpointNamed("C", "b")}},
    {4, 4, Layout::Open, kUsual, kContinue, false,
     {Ray("A"), Perpendiculars({To("k přímce a", "a", "c", "přímka c, c      a", 70)}), Parallels(4),
      Circles("k", {Against(2, About("kružnice k, střed v bodě A", "kružnice k(A, r = |AC|)", "A")),
                    Against(2, About("kružnice k, střed v bodě B", "kružnice k(B, r = |BC|)", "B")),
                    About("kružnice k, střed v bodě C", "kružnice k(C, r = |AC|)", "C")})},
     {.Perpendicular = misplacedPerpendicular, .Parallel = StrayParallel("b3"),
      .Circle = CircleK(210)}},

    // 05: the circle k through A and B with its centre on a. Givens: the segment AB, the line a.
    AxisStep(5),
    {5, 2, Layout::Open, kUsual, kContinue, false,
     {Ray("A"), PerpendicularToABOrA(), ParallelsToAB(2), WrongCircle("k1")},
     {.Perpendicular = WithWrongChoice(Finishing(PerpendicularThrough("C", "b", "a"), kPickedOne),
                                       kOnlyStepBack),
      .Parallel = StrayParallel(2), .Circle = kStrayCircle}},
    {5, 3, Layout::Pick, kPickFaces, kPickLines, false,
     {Pick(), {}, ParallelsToAB(3), WrongCircle("k1")},
     {.Circle = kStrayCircle, .Intersection = OnePick("D", 214, 2, "a")}},
    {5, 4, Layout::Open, kUsual, kDraw, false,
     {Ray("A"), Perpendiculars({To("k úsečce AB", "AB", "c", "přímka c, c      AB", 66)}),
      ParallelsToAB(4),
      Circles("k", {Against(2, About("kružnice k, střed v bodě C", "kružnice k(C, r = |CA|)", "C")),
                    About("kružnice k, střed v bodě D", "kružnice k(D, r = |DA|)", "D")})},
     {.Perpendicular = Named(misplacedPerpendicular, ""), .Parallel = StrayParallel(4),
      .Circle = CircleK(216)}},

    // 06: the circle k through A touching a at B. Givens: the segment AB, the line a.
    AxisStep(6),
    {6, 2, Layout::Open, kUsual, kContinue, false,
     {Ray("A"), PerpendicularToABOrA(), ParallelsToAB(2), WrongCircle("k2")},
     {.Perpendicular = WithWrongChoice(PerpendicularThrough("C", ""), kLocked),
      .Parallel = StrayParallel(2), .Circle = kStrayCircle}},
    {6, 3, Layout::Open, kUsual, kGivenContinue, false,
     {Ray("A"),
      Perpendiculars({Charging(To("k úsečce AB", "AB", "c", "přímka c, c      AB", 66), 135),
                      To("k přímce a, průsečík v bodě B", "a", "c", "přímka c, c      a", 66)},
                     true),
      ParallelsToAB(3), WrongCircle("k3")},
     {.Perpendicular = WithWrongChoice(PerpendicularThrough("B", "", "b"), kLocked),
      .Parallel = StrayParallel(3), .Circle = kStrayCircle}},
    {6, 4, Layout::Pick, kPickFaces, kPickLines, false,
     {Pick(), {}, ParallelsToAB(4), WrongCircle("k4")},
     {.Parallel = StrayParallel(4), .Circle = kStrayCircle,
      .Intersection = OnePick("D", 219, 3, "b")}},
    {6, 5, Layout::Open, kWithMidpoint, kDraw, false,
     {Ray("A"), Midpoint("A", "B", 19, true), ParallelsToAB(5),
      Circles("k", {Against(2, About("kružnice k, střed v bodě A", "kružnice k(A, r = |AD|)", "A")),
                    Against(2, About("kružnice k, střed v bodě B", "kružnice k(B, r = |BD|)", "B")),
                    About("kružnice k, střed v bodě D", "kružnice k(D, r = |DA|)", "D")})},
     {.Parallel = StrayParallel(5), .Circle = CircleK(216),
      .Midpoint = WithWrongChoice(MidpointNamed("E", "AB"), kLockedEmptyingFirst)}},

    // 07: the circle k through A with the parallel tangents a and b; 08: the circle k through A
    // with its centre on b and the tangent a. Givens: the lines a and b, the point A.
    {7, 1, Layout::Start, kUsual, kFirst, false,
     {Ray("A"), FeetThroughA(false), ParallelsToB(1), WrongCircle("k1")},
     {.Perpendicular = PassingThrough("A", "c", "a"), .Parallel = StrayParallel(1),
      .Circle = kStrayCircle}},
    {7, 2, Layout::Pick, kPickFaces, kPickFoot, false,
     {Pick(), {}, ParallelsToB(2), WrongCircle("k2")},
     {.Parallel = StrayParallel(2), .Circle = kStrayCircle,
      .Intersection = OnePick("B", 214, 1, "a")}},
    {7, 3, Layout::Open, kWithMidpoint, kDraw, false,
     {Ray("A"), Midpoint("A", "B"), ParallelsToB(3), WrongCircle("k3")},
     {.Parallel = StrayParallel(3), .Circle = kStrayCircle, .Midpoint = MidpointNamed("C", "c")}},
    {7, 4, Layout::Open, kUsual, kContinue, true,
     {Ray("A"), Perpendiculars({To("k přímce b", "b")}), ParallelsToB(4),
      Circles("k", {Against(2, About("kružnice k, střed v bodě A", "kružnice k(A, r = |AC|)", "A")),
                    Against(2, About("kružnice k, střed v bodě B", "kružnice k(B, r = |BC|)", "B")),
                    About("kružnice k, střed v bodě C", "kružnice k(C, r = |CA|)", "C")})},
     {.Perpendicular = Stray(19, "c", true, kLockedKeepingRows), .Parallel = StrayParallel(4),
      .Circle = CircleK(210)}},
    {8, 1, Layout::Start, kUsual, kFirst, false,
     {Ray("A"), FeetThroughA(true), ParallelsToB(1), WrongCircle("k1")},
     {.Perpendicular = WithWrongChoice(PassingThrough("A", "c", "b"), kLockedKeepingRows),
      .Parallel = StrayParallel(1), .Circle = kStrayCircle}},
    {8, 2, Layout::Pick, kPickFaces, kPickFoot, false,
     {Pick(), {}, ParallelsToB(2), WrongCircle("k2")},
     {.Parallel = StrayParallel(2), .Circle = kStrayCircle,
      .Intersection = OnePick("B", 219, 1, "b")}},
    {8, 3, Layout::Open, kWithMidpoint, kDraw, false,
     {Ray("A"), Midpoint("A", "B", 218, true), ParallelsToB(3),
      Circles("k", {Against(1, About("kružnice k, střed v bodě A", "kružnice k(A, r = |AB|)", "A")),
                    About("kružnice k, střed v bodě B", "kružnice k(B, r = |BA|)", "B")})},
     {.Parallel = StrayParallel(3), .Circle = CircleKAfterAnyCentre(212, 4),
      .Midpoint = WithWrongChoice(MidpointNamed("C", "AB"), kLockedEmptyingFirst)}},
  };
  // clang-format on
}

// ---- 09: the circles through A touching the concentric circles k1 and k2 ----

std::vector<Step> ConcentricCircles() {
  Rule pair = PairPick(214, 1, "");
  pair.HalvesFromA = true;
  const Rule centre{.Is = Check::Centre,
                    .Tolerance = 5,
                    .Wrong = 205,
                    .After = kPicked,
                    .TaskStep = 3,
                    .SecondTaskStep = 4};
  const Rule misplacedPerpendicular = Stray(19, "c", true, kLockedKeepingRows);
  // clang-format off
  return {
    {9, 1, Layout::Start, kLineFirst, kFirst, false,
     {Lines({LineTo("přímka AS", "AS", "S")}), Button{.Is = Offer::Perpendicular, .Charge = 19},
      Button{.Is = Offer::Parallel}, WrongCircle("m")},
     {.Perpendicular = WithWrongChoice(PassingThrough("S", "c"), kLockedKeepingRows),
      .Parallel = StrayParallel(1), .Circle = kStrayCircle,
      .Line = {.Is = Check::LineFromA, .Wrong = 208, .Cut = "k2", .NoCut = 203,
               .After = kNextHiding}}},
    {9, 2, Layout::Pick, kPickFaces, kPickOnK2, false,
     {Pick("B1"), {}, ParallelsToAS(2), WrongCircle("m")},
     {.Parallel = StrayParallel(2), .Circle = kStrayCircle, .Intersection = pair}},
    {9, 3, Layout::Pick, kPickFaces, kPickOnK2, false,
     {Pick("B2"), {}, ParallelsToAS(3), WrongCircle("m")},
     {.Parallel = StrayParallel(3), .Circle = kStrayCircle, .Intersection = pair}},
    {9, 4, Layout::Open, kWithMidpoint, kDraw, false,
     {Ray("A"), Midpoint(), ParallelsToAS(4), WrongCircle("m")},
     {.Parallel = StrayParallel(4), .Circle = kStrayCircle, .Midpoint = centre}},
    {9, 5, Layout::Midpoint, kWithMidpoint, kClickMidpoint, false,
     {Ray("A"), Midpoint(), ParallelsToAS(5), WrongCircle("m")},
     {.Parallel = StrayParallel(5), .Circle = kStrayCircle, .Midpoint = centre}},
    {9, 6, Layout::Open, kUsual, kDraw, true,
     {Ray("A"), Perpendiculars({To("k přímce AS", "AS")}), ParallelsToAS(6),
      Circles("l1", {About("kružnice l1, střed v bodě S1", "kružnice l1(S1, r = |AS1|)", "S1"),
                     Against(3, About("kružnice l1, střed v bodě B1", "kružnice l1(B1, r = |AB1|)", "B1"))})},
     {.Perpendicular = misplacedPerpendicular, .Parallel = StrayParallel(6),
      .Circle = Solution(kNextHiding)}},
    {9, 7, Layout::Open, kUsual, kDraw, true,
     {Ray("A"), Perpendiculars({To("k přímce AS", "AS")}), ParallelsToAS(7),
      Circles("l2", {About("kružnice l2, střed v bodě S2", "kružnice l2(S2, r = |AS2|)", "S2"),
                     Against(4, About("kružnice l2, střed v bodě B2", "kružnice l2(B2, r = |AB2|)", "B2"))})},
     {.Perpendicular = misplacedPerpendicular, .Parallel = StrayParallel(7),
      .Circle = Solution(kFinishedHiding)}},
  };
  // clang-format on
}

std::vector<Step> MakeScript() {
  std::vector<Step> script;
  for (std::vector<Step> part :
       {TangentSteps(1), TangentSteps(2), TangentsThroughA(), CirclesK(), ConcentricCircles()}) {
    for (Step& step : part) script.push_back(std::move(step));
  }
  return script;
}

}  // namespace

const Step* StepOf(int code, int step) {
  static const std::vector<Step> kScript = MakeScript();
  const auto row = std::ranges::find_if(
      kScript, [&](const Step& s) { return s.Code == code && s.Number == step; });
  return row != kScript.end() ? &*row : nullptr;
}

}  // namespace circles::script
