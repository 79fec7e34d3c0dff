/*
 * Lays out role-styled text in boxes. A string is split at blanks into words, broken greedily into
 * lines, optionally rebalanced so the widest line is as narrow as possible, then each line is
 * split into plain and subscript runs for drawing. Widths always go through MarkedTextWidth, so
 * subscripts are measured at their smaller size. Block adds overflows to one process-wide list,
 * which only grows until TakeCutTexts hands it out and empties it.
 */
#include "tools/mediagen/text_blocks.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/text_render.h"

namespace mediagen {

namespace {

// A function-local static, created on first use and shared by every Block call.
std::vector<std::string>& CutTexts() {
  static std::vector<std::string> cut;
  return cut;
}

void NoteCut(std::string_view text, const TextBox& box, const char* why) {
  CutTexts().push_back("\"" + std::string(text) + "\" " + why + " its box " +
                       std::to_string(box.w) + " x " + std::to_string(box.h) + " at (" +
                       std::to_string(box.x) + ", " + std::to_string(box.y) + ")");
}

// Returns the byte count of a UTF-8 sequence from its lead byte. Continuation bytes and ASCII
// count as 1; for example, a lead byte of 0xC4 gives 2.
std::size_t CodePointLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

platform::Font SubscriptFont(const platform::Font& font) {
  platform::Font sub = font;
  // The subscript is 70% of the size, rounded: 10 becomes 7 and 12 becomes 8.
  sub.Size = std::round(font.Size * 0.7);
  return sub;
}

// The text cut into runs of normal text and single subscript characters.
struct Run {
  std::string text;
  bool subscript;
};

std::vector<Run> Runs(std::string_view text) {
  std::vector<Run> runs;
  std::string plain;
  for (std::size_t i = 0; i < text.size();) {
    // "_" followed by a character makes that whole code point one subscript run. A "_" in last
    // position falls to the else branch and stays plain. For example, "k_1x" gives "k", subscript
    // "1", then "x".
    if (text[i] == '_' && i + 1 < text.size()) {
      const std::size_t n = CodePointLength(static_cast<unsigned char>(text[i + 1]));
      if (!plain.empty()) runs.push_back({std::move(plain), false});
      // The moved-from string is in an unspecified state, so it must be cleared before reuse.
      plain.clear();
      runs.push_back({std::string(text.substr(i + 1, n)), true});
      i += 1 + n;
    } else {
      plain += text[i++];
    }
  }
  if (!plain.empty()) runs.push_back({std::move(plain), false});
  return runs;
}

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // The loop runs while start <= size so the final word is taken. Runs of blanks, and leading or
  // trailing ones, yield no empty words; empty text gives no words.
  while (start <= text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) words.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

std::string Join(const std::vector<std::string>& words, std::size_t from, std::size_t to) {
  std::string line;
  // Joins words[from, to) with single blanks between them.
  for (std::size_t i = from; i < to; ++i) line += (i == from ? "" : " ") + words[i];
  return line;
}

int LineGap(Role role) {
  // Body and Note get 2 pixels between lines; every other role gets 1.
  return role == Role::Body || role == Role::Note ? 2 : 1;
}

}  // namespace

platform::Font RoleFont(Role role) {
  switch (role) {
    case Role::Heading:
      return TextFont(17, true);
    case Role::Subheading:
      return TextFont(12);
    case Role::Topic:
      return TextFont(16, true);
    case Role::Name:
    case Role::Section:
      return TextFont(12, true);
    case Role::Label:
      return TextFont(10, true);
    case Role::Body:
      return TextFont(10);
    case Role::Note:
      return TextFont(9);
    case Role::Word:
      return TextFont(9, true);
    case Role::Caption:
      break;
  }
  // The tool buttons stand among the screens' own labels and take their face.
  return platform::Font{"MS Sans Serif", 9, true, false};
}

int RoleLineHeight(Role role) {
  // The line height of the role's font plus its gap. A block of n lines is n steps minus one gap,
  // since no gap follows the last line.
  return platform::LineHeight(RoleFont(role)) + LineGap(role);
}

int MarkedTextWidth(std::string_view text, const platform::Font& font) {
  int width = 0;
  for (const Run& run : Runs(text)) {
    width += TextWidth(run.text, run.subscript ? SubscriptFont(font) : font);
  }
  return width;
}

std::vector<TextPiece> MarkedPieces(std::string_view text, const platform::Font& font) {
  // Subscripts drop 42% of the full font's line height, rounded.
  const int lowered = static_cast<int>(std::lround(platform::LineHeight(font) * 0.42));
  std::vector<TextPiece> pieces;
  for (const Run& run : Runs(text)) {
    pieces.push_back(
        {run.text, run.subscript ? SubscriptFont(font) : font, run.subscript ? lowered : 0});
  }
  return pieces;
}

void MarkedText(Surface& s, std::string_view text, int x, int y, const platform::Font& font,
                Color c) {
  TextLine(s, MarkedPieces(text, font), {x, y}, c);
}

std::vector<std::string> BreakLines(std::string_view text, int width, const platform::Font& font,
                                    bool balanced) {
  const std::vector<std::string> words = Words(text);
  const std::size_t n = words.size();
  std::vector<std::string> lines;
  for (std::size_t from = 0; from < n;) {
    std::size_t to = from + 1;
    while (to < n && MarkedTextWidth(Join(words, from, to + 1), font) <= width) ++to;
    lines.push_back(Join(words, from, to));
    from = to;
  }
  // Balancing keeps the greedy line count k and only moves the breaks.
  if (!balanced || lines.size() < 2) return lines;
  // The same number of lines with the widest as narrow as it can be.
  const std::size_t k = lines.size();
  constexpr int kNone = std::numeric_limits<int>::max();
  // widest[line][end] holds the smallest possible widest line when the first end words fill
  // exactly that many lines; kNone marks splits that cannot be reached. cut records where the last
  // of those lines starts.
  std::vector<std::vector<int>> widest(k + 1, std::vector<int>(n + 1, kNone));
  std::vector<std::vector<std::size_t>> cut(k + 1, std::vector<std::size_t>(n + 1, 0));
  widest[0][0] = 0;
  for (std::size_t line = 1; line <= k; ++line) {
    for (std::size_t end = 1; end <= n; ++end) {
      // start begins at line - 1, so each earlier line holds at least one word.
      for (std::size_t start = line - 1; start < end; ++start) {
        if (widest[line - 1][start] == kNone) continue;
        const int w =
            std::max(widest[line - 1][start], MarkedTextWidth(Join(words, start, end), font));
        // The strict comparison keeps the earliest start among equal widths.
        if (w < widest[line][end]) {
          widest[line][end] = w;
          cut[line][end] = start;
        }
      }
    }
  }
  std::vector<std::string> even(k);
  // Walks back from (k, n) through cut to recover each line. The loop stops once line drops to 0.
  for (std::size_t line = k, end = n; line >= 1; --line) {
    const std::size_t start = cut[line][end];
    even[line - 1] = Join(words, start, end);
    end = start;
  }
  return even;
}

int BlockHeight(std::string_view text, int width, Role role, bool balanced) {
  const auto lines = BreakLines(text, width, RoleFont(role), balanced);
  return static_cast<int>(lines.size()) * RoleLineHeight(role) - LineGap(role);
}

int Block(Surface& s, std::string_view text, const TextBox& box, Role role, Color c, Align align,
          Place place, bool balanced) {
  const platform::Font font = RoleFont(role);
  const std::vector<std::string> lines = BreakLines(text, box.w, font, balanced);
  const int step = RoleLineHeight(role);
  const int height = static_cast<int>(lines.size()) * step - LineGap(role);
  // Middle centres with integer division. A block taller than the box gets a y above box.y, which
  // is then noted.
  int y = place == Place::Middle ? box.y + (box.h - height) / 2 : box.y;
  // The overflow is only noted; every line is still drawn.
  if (y < box.y || y + height > box.y + box.h) NoteCut(text, box, "runs out of");
  for (const std::string& line : lines) {
    // Any line wider than the box is noted, such as a single word that cannot be broken.
    if (MarkedTextWidth(line, font) > box.w) NoteCut(text, box, "is wider than");
    TextLine(s, MarkedPieces(line, font), {box.x, y, align == Align::Centre, box.w}, c);
    y += step;
  }
  // The returned y includes the gap after the last line. For Top, it equals box.y plus the line
  // count times step.
  return y;
}

std::vector<std::string> TakeCutTexts() {
  std::vector<std::string> cut;
  // Swapping hands out the collected notes and leaves the shared list empty.
  cut.swap(CutTexts());
  return cut;
}

}  // namespace mediagen
