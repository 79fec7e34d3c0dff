// A row of the perpendicular list: the new line described with the perpendicular sign and named,
// its reference found, the wrong rows of the task charged and the tools locked.
#include "circles/dialogue/captions.h"
#include "circles/dialogue/faces.h"
#include "circles/tecny_form.h"
#include "kernel/construction_tables.h"

namespace circles {

namespace {

// The caption prefixes handed to KeepAfter together with the list caption.
const std::string kToLine = "k přímce ";
const std::string kToSegment = "k úsečce ";
// The blanks leave room in the description for the sign that ShowPerpendicularSign lays over it;
// code 2's row 2 uses three blanks.
constexpr const char* kSixBlanks = "      ";
constexpr const char* kThreeBlanks = "   ";

}  // namespace

void TecnyForm::ChoosePerpendicular(int row) {
  const int code = Code();
  const int s = Step();
  if (row != 1 && row != 2) return;
  // Read only after the row check, so just labels 1 and 2 are ever touched.
  const std::string caption = ComboLabel[row].Caption();
  // The new line: its name, the sign's blanks, whether the kept name follows, and the sign's place.
  auto describe = [this](const std::string& name, const char* blanks, const std::string& tail,
                         int offset) {
    // The text reads "přímka name, name<blanks>tail", and the sign is placed offset pixels in.
    DescribeNewLine(name, "přímka " + name + ", " + name + blanks + tail);
    ShowPerpendicularSign(offset);
  };
  auto fourLock = [this] {
    LockTools(face::kRay, face::kPerpendicular, face::kParallel, face::kCircle);
  };
  // Unlike fourLock, the caller chooses the fourth picture, and LockAllTools is used instead of
  // LockTools.
  auto fiveLock = [this](int q) {
    LockAllTools(face::kRay, face::kPerpendicular, face::kParallel, q);
  };
  auto finalBlock = [&] {
    lblText3.Show();
    fourLock();
  };

  if (row == 1) {
    ChosenCaption = caption;
    // Code 3 names c1, c2 and c3 at steps 2, 5 and 6, always against SA, with the sign at 80. Step
    // 2 keeps the circle as the fourth picture; steps 5 and 6 show the line.
    if (code == 3) {
      static const char* const kNames[] = {"", "", "c1", "", "", "c2", "c3"};
      if (s == 2 || s == 5 || s == 6) describe(kNames[s], kSixBlanks, "SA", 80);
      LookUpTag(row);
      if (s == 2 || s == 5 || s == 6) fiveLock(s == 2 ? face::kCircle : face::kLine);
      lblText3.Show();
      return;
    }
    if (code == 5 || code == 6) {
      // The segment prefix is passed with 2; code 6 also passes the line prefix with 1.
      ChosenCaption = KeepAfter(ChosenCaption, kToSegment, 2);
      if (code == 6) ChosenCaption = KeepAfter(ChosenCaption, kToLine, 1);
      if (code == 5 && (s == 1 || s == 2)) describe("b", kSixBlanks, ChosenCaption, 66);
      if (code == 5 && s == 4) describe("c", kSixBlanks, "AB", 66);
      if (code == 6 && s == 1) describe("b1", kSixBlanks, ChosenCaption, 80);
      if (code == 6 && s == 2) describe("b", kSixBlanks, ChosenCaption, 66);
      if (code == 6 && s == 3) describe("c", kSixBlanks, ChosenCaption, 66);
      LookUpTag(row);
      // Code 6 step 3 is charged 135 when the reference is AB.
      if (code == 6 && s == 3 && ChosenCaption == "AB") ChargeWrongChoice(135);
      fiveLock(face::kCircle);
      lblText3.Show();
      return;
    }
    // Code 4 at steps other than 1 and 4 only locks and shows the label, with no description and
    // no tag lookup.
    if (code == 4 && s != 1 && s != 4) {
      fourLock();
      lblText3.Show();
      return;
    }
    if (code == 0) return;
    // Code 9 at steps 6 and 7 passes 2; every other case passes 1.
    ChosenCaption = KeepAfter(ChosenCaption, kToLine, code == 9 && (s == 6 || s == 7) ? 2 : 1);
    if (code == 1 && s == 1) describe("b", kSixBlanks, ChosenCaption, 66);
    if (code == 2 && (s == 4 || s == 5)) {
      describe(s == 4 ? "t1" : "t2", kSixBlanks, ChosenCaption, 70);
    }
    // Code 4 reaches here only at steps 1 and 4: b at step 1 and c at step 4.
    if (code == 4) describe(s == 1 ? "b" : "c", kSixBlanks, ChosenCaption, 70);
    // Covers codes 7, 8 and 9 at step 1.
    if (code >= 7 && s == 1) describe("c", kSixBlanks, ChosenCaption, 70);
    if (code == 9 && (s == 6 || s == 7)) LookUpLabel(ChosenCaption);
    LookUpTag(row);
    fourLock();
    // Row 1 of code 2 leaves the label hidden.
    if (code != 2) lblText3.Show();
    return;
  }

  // Row 2.
  ChosenCaption = caption;
  if (code == 2) {
    ChosenCaption = KeepAfter(caption, kToLine, 1);
    if (s == 4 || s == 5) describe(s == 4 ? "t1" : "t2", kThreeBlanks, ChosenCaption, 70);
    LookUpTag(row);
  } else if (code == 5) {
    ChosenCaption = KeepAfter(caption, kToSegment, 2);
    // Whether the reference is a line is read after the segment prefix goes but before the line
    // prefix does; a line reference is then charged 135.
    const bool line = ChosenCaption.starts_with(kToLine);
    ChosenCaption = KeepAfter(ChosenCaption, kToLine, 2);
    if (s == 2) describe("b", kSixBlanks, ChosenCaption, 66);
    LookUpTag(row);
    if (line) ChargeWrongChoice(135);
  } else if (code == 6) {
    ChosenCaption = KeepAfter(caption, kToLine, 1);
    if (s == 2 || s == 3) describe(s == 2 ? "b" : "c", kSixBlanks, ChosenCaption, 66);
    LookUpTag(row);
    // Code 6 step 2 is charged when the reference is line a.
    if (s == 2 && ChosenCaption == "a") ChargeWrongChoice(135);
    fiveLock(face::kCircle);
  } else if (code == 7 || code == 8) {
    ChosenCaption = KeepAfter(caption, kToLine, 1);
    if (s == 1) describe("c", kSixBlanks, ChosenCaption, 66);
    LookUpTag(row);
    // Code 8 step 1 is charged when the reference is b; code 7 is never charged here.
    if (code == 8 && s == 1 && ChosenCaption == "b") ChargeWrongChoice(135);
  }
  // Every row-2 path, including codes with no branch, ends with the label shown and the
  // four-picture lock. For code 6 this lock comes after fiveLock.
  finalBlock();
}

}  // namespace circles
