/*
 * Judges the pupil's marks against the three elements that each task code requires, held in one
 * static table per screen. MarkingIsWrong turns the code's three elements into a wanted array and
 * walks it beside the marks. On the first screen the two must match over the sides and angles; on
 * the second, only the wanted ones must be marked.
 */
#include "triangles/marking_rules.h"

#include <array>
#include <map>

namespace triangles {
namespace {

using Required = std::array<GivenElement, 3>;

const std::map<std::string, Required>& FirstScreenRules() {
  static const std::map<std::string, Required> rules = {
      {"1", {kSideA, kSideB, kSideC}}, {"2", {kSideB, kSideC, kAlpha}},
      {"3", {kSideA, kSideC, kBeta}},  {"4", {kSideA, kSideB, kGamma}},
      {"5", {kSideA, kBeta, kGamma}},  {"6", {kSideB, kAlpha, kGamma}},
      {"7", {kSideC, kAlpha, kBeta}}};
  return rules;
}

const std::map<std::string, Required>& SecondScreenRules() {
  static const std::map<std::string, Required> rules = {
      {"01", {kSideA, kVa, kBeta}},  {"02", {kSideA, kVa, kGamma}}, {"03", {kSideB, kVb, kAlpha}},
      {"04", {kSideB, kVb, kGamma}}, {"05", {kSideC, kVc, kAlpha}}, {"06", {kSideC, kVc, kBeta}},
      {"07", {kSideA, kSideB, kTa}}, {"08", {kSideA, kSideC, kTa}}, {"09", {kSideA, kSideB, kTb}},
      {"10", {kSideB, kSideC, kTb}}, {"11", {kSideA, kSideC, kTc}}, {"12", {kSideB, kSideC, kTc}},
      {"13", {kSideA, kTa, kBeta}},  {"14", {kSideA, kTa, kGamma}}, {"15", {kSideB, kTb, kAlpha}},
      {"16", {kSideB, kTb, kGamma}}, {"17", {kSideC, kTc, kAlpha}}, {"18", {kSideC, kTc, kBeta}},
      {"19", {kSideA, kSideB, kVa}}, {"20", {kSideA, kSideB, kVb}}, {"21", {kSideA, kSideC, kVa}},
      {"22", {kSideA, kSideC, kVc}}, {"23", {kSideB, kSideC, kVb}}, {"24", {kSideB, kSideC, kVc}},
      {"25", {kSideA, kVa, kTa}},    {"26", {kSideB, kVb, kTb}},    {"27", {kSideC, kVc, kTc}}};
  return rules;
}

}  // namespace

bool MarkingIsWrong(TriangleScreen screen, const std::string& taskCode, const GivenMarks& marks) {
  const bool first = screen == TriangleScreen::First;
  const auto& rules = first ? FirstScreenRules() : SecondScreenRules();
  const auto rule = rules.find(taskCode);
  if (rule == rules.end()) return false;
  GivenMarks wanted{};
  for (GivenElement e : rule->second) wanted[static_cast<std::size_t>(e)] = true;
  // The first screen checks only indices 0 to 5, the sides and angles. Code "4" wants a, b and
  // gamma, so also marking alpha returns true there. On the second screen, code "19" with an extra
  // mark still passes.
  for (int e = 0; e < (first ? 6 : kGivenElementCount); ++e) {
    const auto i = static_cast<std::size_t>(e);
    if (wanted[i] && !marks[i]) return true;
    if (first && !wanted[i] && marks[i]) return true;
  }
  return false;
}

}  // namespace triangles
