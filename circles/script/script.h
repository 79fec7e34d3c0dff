#pragma once
// The construction script of the circle and tangent screen: a row for every task code and step
// that says what the tool buttons show, what each of them offers (a list of candidates, an armed
// board, or a charge), what choosing each row of a list means, and what the board expects of the
// object drawn with each tool: where it must lie, how near, the code charged when it does not,
// what it is cut with for the pick that follows, and where the construction goes next. The
// dialogue (circles/dialogue) and the board's judge (circles/board) interpret it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace circles::script {

// ---- The tool bar as a step begins ----

enum class Layout : std::uint8_t {
  Start,     // cmd(1) to cmd(4) with the step's faces; nothing to take back yet
  Open,      // cmd(1) to cmd(4) with the step's faces, and the step back
  Pick,      // only the intersection on cmd(1) and the step back; cmd(2) to cmd(4) hidden
  Midpoint,  // only the midpoint on cmd(2) and the step back; the others plain and unavailable
};

// The tool pictures of cmd(1) to cmd(4) (circles/dialogue/faces.h). A step's tools show them
// available when the step begins and plain once a tool is chosen or the step is locked.
using Faces = std::array<int, 4>;

// ---- What a tool button offers ----

enum class Offer : std::uint8_t {
  Nothing,       // the press only takes the step back away
  Ray,           // the board armed for a ray from the point `Name`
  Intersection,  // the board armed for the pick of the intersection `Name` ("": the board names it)
  Midpoint,      // the board armed for the pick of the midpoint of `Name` and `Other`
  Perpendicular,  // the board armed for a perpendicular with no list
  Parallel,       // the board armed for a parallel with no list
  Circle,         // the board armed for a circle about S named `Name`, which no step here expects
  List,           // the drop-down list of `Rows`, for the tool `Tool`
};

// A row of a list and what choosing it means. Choosing a row locks the tools with the step's
// faces and arms the board for the list's tool.
struct Row {
  std::string Caption{};
  std::string Tag{};  // the names of the object the row refers to: "a", "AB"
  // Offered only once an object of this kind named as the tag is registered.
  const char* Needs = nullptr;
  std::string Names{};    // the name of the object about to be drawn
  std::string Describes;  // its description (lblText3)
  int Sign = 0;           // the perpendicular sign laid over the description, pixels in
  bool DescriptionShown = true;
  bool KeepsFaces = false;   // the tools are only disabled, their faces left as they are
  std::int16_t Wrong = 0;    // charged at the choice
  int AgainstTaskStep = -1;  // a centre is wrong unless it is this task step's Item1
  std::string Centre{};      // the centre of the circle to be drawn
  std::string To{};          // the point the line to be drawn must reach from A
};

struct Button {
  Offer Is = Offer::Nothing;
  // The ray's start, the intersection's name, the wrong circle's name, the name a circle list
  // gives the circle; the midpoint's ends with Other.
  const char* Name = "";
  const char* Other = "";
  std::int16_t Charge = 0;   // a wrong press, charged at once
  bool DescribesAB = false;  // a midpoint described as the midpoint of AB
  const char* Tool = "";     // the tool a list offers
  std::vector<Row> Rows{};
  bool Wide = false;  // rows of long captions
  // The faces the press locks the tools with, where they are not the step's.
  std::optional<Faces> LocksAs{};
};

// ---- What the board expects ----

enum class Check : std::uint8_t {
  None,       // the tool has no part in the step: the release changes nothing
  Line,       // a straight line through the point `Through`
  Tangent,    // a tangent through a touching point that no other tangent has taken
  LineFromA,  // a line from A to the point of the chosen row, its ends snapped to named points
  Circle,     // a circle whose radius is judged by `Radius`
  Axis,       // the axis of AB placed at the press, with the midpoint C
  Midpoint,   // the pick of the midpoint the button armed
  Centre,     // the pick of a centre of code 09 (S1, then S2)
  Pair,       // the pick of one of two intersections (A1/A2, T1/T2, B1/B2)
  One,        // the pick of the one intersection of the step
  Misplaced,  // a tool the step does not expect: registered where drawn, then only the step back
};

// How a line is moved onto the point it is to pass through.
enum class Snap : std::uint8_t {
  Target,  // moved through it when it passes within `Tolerance` - 1 whole pixels
  Window,  // moved onto it when it passes less than `Above` pixels above or `Below` below it
};

// How a circle's radius is judged.
enum class Radius : std::uint8_t {
  HalfOfSA,   // half the given segment SA
  ThroughA,   // through A about the centre it was drawn from
  AToCentre,  // |A C| with C the chosen centre
  AsDrawn,    // not judged
};

// Where the construction goes after the object.
enum class Then : std::uint8_t {
  Next,      // the step it moved to begins: its tools and its prompt
  Locked,    // only the step back: the step's tools plain and unavailable
  Finished,  // locked, the result highlighted: only the step back and the check are left
};

// The prompt after it.
enum class Prompt : std::uint8_t {
  Step,  // the prompt of the next step, or the check's when the construction is finished
  Emptied,
  Kept,
};

// What happens to the description rows lblText3 and lblText4.
enum class Description : std::uint8_t { Kept, Emptied, FirstEmptied, Hidden };

struct Outcome {
  Then Goes = Then::Next;
  Prompt Shows = Prompt::Step;
  Description Descriptions = Description::Emptied;
  // The prompt shown instead of the next step's, where the way there words it otherwise.
  const char* Says = nullptr;
};

inline constexpr Outcome kNext{};
inline constexpr Outcome kLocked{Then::Locked, Prompt::Emptied, Description::Emptied};
inline constexpr Outcome kFinished{Then::Finished, Prompt::Step, Description::Emptied};

struct Rule {
  Check Is = Check::None;
  const char* Name = "";       // registered under this name; "" keeps the one the choice gave
  const char* Through = "";    // the point a line must pass through
  const char* OrThrough = "";  // a tangent's other touching point
  const char* Beside = "";     // the tangent drawn before, whose touching point stays its own
  Snap By = Snap::Target;
  int Tolerance = 0;         // a line's target, a circle's radius, a pick's square
  int Above = 0, Below = 0;  // a window's reach above and below its point
  bool PassTest = false;     // a target's line must also pass through it after the snap
  Radius Judged = Radius::AsDrawn;
  std::int16_t Wrong = 0;                // charged when the object is not where it should be
  std::int16_t Points = 0;               // its points where they are not the code's usual ones
  bool ChargedAfterWrongChoice = false;  // charged also when the step's choice was
  const char* Cut = "";    // the object whose intersections with it the next step picks
  std::int16_t NoCut = 0;  // charged when they do not meet
  // Codes 01 and 02: the tool the task must name for the step, the code charged when it names
  // another, and whether the place is charged with a wrong tool too.
  const char* Tool = "";
  std::int16_t WrongTool = 0;
  bool PlaceChargedWithWrongTool = false;
  int Steps = 1;  // how far the step moves
  Outcome After{};
  bool OtherAfterWrongChoice = false;  // a charged choice ends the step as AfterWrongChoice says
  Outcome AfterWrongChoice{};
  Outcome AfterWrongTool = kLocked;
  // Picks: the task step a pick marks done, and the second one of a pair.
  int TaskStep = -1, SecondTaskStep = -1;
  const char* OnLine = "";       // a picked point's mark lies along this line
  bool CandidatesNeeded = true;  // a pair is picked only where its candidate exists
  bool HalvesFromA = false;      // a whole pair leaves the midpoints of A and each point
};

struct Board {
  Rule Perpendicular{}, Parallel{}, Circle{}, Line{}, Midpoint{}, Intersection{};
};

struct Step {
  int Code = 0;
  int Number = 0;
  Layout Tools = Layout::Open;
  Faces Shows{};
  const char* Prompt = "";
  bool NoBackAgain = false;         // a step back to it takes the step back away
  std::array<Button, 4> Buttons{};  // cmd(1) to cmd(4)
  Board Expects{};
};

// The row of a code (1 to 9) and step; null where the script has none.
const Step* StepOf(int code, int step);

}  // namespace circles::script
