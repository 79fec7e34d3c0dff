#include "platform/text_render.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <tuple>
#include <utility>

#include "utf8/utf8.h"

namespace platform {
namespace {

std::string FamilyFor(const std::string& name) {
  if (name == "MS Sans Serif") return "Liberation Sans";
  if (name == "Symbol") return "DejaVu Sans";
  return name;
}

std::string FindFontFile(const std::string& family, bool bold, bool italic) {
  static bool ready = FcInit() == FcTrue;
  if (!ready) return {};
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddInteger(pattern, FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  std::string file;
  if (match) {
    FcChar8* path = nullptr;
    FcChar8* found_family = nullptr;
    // A substitute of another family would silently change how the screens look.
    if (FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch &&
        FcPatternGetString(match, FC_FAMILY, 0, &found_family) == FcResultMatch &&
        family == reinterpret_cast<const char*>(found_family)) {
      file = reinterpret_cast<const char*>(path);
    }
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return file;
}

// Liberation Sans is about a tenth wider than the bitmap MS Sans Serif that the screens' boxes
// were measured for; at nine tenths of the size its letters take the same room.
double ScaleFor(const std::string& name) {
  return name == "MS Sans Serif" ? 0.9 : 1.0;
}

struct FontCloser {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};

using OpenedFont = std::unique_ptr<TTF_Font, FontCloser>;

int Quarters(const Font& font) {
  return static_cast<int>(font.Size * ScaleFor(font.Name) * 4 + 0.5);
}

OpenedFont OpenFontFile(const Font& font) {
  static bool ready = TTF_WasInit() || TTF_Init() == 0;
  if (!ready) return nullptr;
  const std::string file = FindFontFile(FamilyFor(font.Name), font.Bold, font.Italic);
  if (file.empty()) return nullptr;
  // Sizes are points at the classic 96 dots per inch: quarter points at 24 dots per inch give
  // the same pixels and keep the quarters.
  return OpenedFont(TTF_OpenFontDPI(file.c_str(), Quarters(font), 24, 24));
}

// Fonts stay open for the life of the program; a screen uses a handful of sizes.
TTF_Font* OpenFont(const Font& font) {
  using Key = std::tuple<std::string, int, bool, bool>;
  static std::map<Key, OpenedFont> cache;
  Key key{font.Name, Quarters(font), font.Bold, font.Italic};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  return cache.emplace(key, OpenFontFile(font)).first->second.get();
}

bool IsLetterByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80) != 0;
}

// A name "l" standing alone (a circle or a line) is drawn as the script l: in a sans font the
// plain one cannot be told from a capital I. Of the letters of text before end, each as the whole
// text shows it.
std::string ShowLoneEll(std::string_view text, std::size_t end) {
  std::string out;
  for (std::size_t i = 0; i < end; ++i) {
    const bool alone = text[i] == 'l' && (i == 0 || !IsLetterByte(text[i - 1])) &&
                       (i + 1 == text.size() || !IsLetterByte(text[i + 1]));
    if (alone) {
      out += "ℓ";
    } else {
      out += text[i];
    }
  }
  return out;
}

// The letters the font draws for the text before byte end, as it draws them in the whole text:
// a part of a line so prepared is the start of the line prepared.
std::string Prepare(const Font& font, std::string_view utf8, std::size_t end) {
  if (font.Name == "Symbol") return MapSymbolText(utf8.substr(0, end));
  return ShowLoneEll(utf8, end);
}

std::string Prepare(const Font& font, std::string_view utf8) {
  return Prepare(font, utf8, utf8.size());
}

int PreparedWidth(TTF_Font* f, const std::string& text) {
  int w = 0;
  int h = 0;
  if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

}  // namespace

namespace {
TextMask RenderUncached(const Font& font, std::string_view utf8, bool smooth);
ShownLine LayOutUncached(const Font& font, std::string_view text, double scale, bool typed,
                         int reach, int smaller);

// Screens draw the same texts every frame: the recent ones are kept, up to a bound, and found
// by a key of views, which copies no text.
template <class Key, class Value, class Lookup, class Make>
const Value& Remember(std::map<Key, Value, std::less<>>& kept, const Lookup& key, Make make) {
  if (auto hit = kept.find(key); hit != kept.end()) return hit->second;
  if (kept.size() > 1024) kept.clear();
  return kept.emplace(Key(key), make()).first->second;
}
}  // namespace

std::string MapSymbolText(std::string_view text) {
  static const char* const kLower[26] = {"α", "β", "χ", "δ", "ε", "φ", "γ", "η", "ι",
                                         "ϕ", "κ", "λ", "μ", "ν", "ο", "π", "θ", "ρ",
                                         "σ", "τ", "υ", "ϖ", "ω", "ξ", "ψ", "ζ"};
  std::string out;
  for (char c : text) {
    if (c >= 'a' && c <= 'z') {
      out += kLower[c - 'a'];
    } else if (c == '^') {
      out += "⊥";
    } else {
      out += c;
    }
  }
  return out;
}

std::shared_ptr<const TextMask> TextMaskOf(const Font& font, std::string_view utf8, bool smooth) {
  using Key = std::tuple<std::string, double, bool, bool, std::string, bool>;
  static std::map<Key, std::shared_ptr<const TextMask>, std::less<>> masks;
  const std::tuple<std::string_view, double, bool, bool, std::string_view, bool> key{
      font.Name, font.Size, font.Bold, font.Italic, utf8, smooth};
  return Remember(masks, key, [&] {
    return std::make_shared<const TextMask>(RenderUncached(font, utf8, smooth));
  });
}

TextMask RenderText(const Font& font, std::string_view utf8, bool smooth) {
  return *TextMaskOf(font, utf8, smooth);
}

namespace {
TextMask RenderPrepared(TTF_Font* f, const std::string& text, bool smooth) {
  TextMask mask;
  if (!f || text.empty()) return mask;
  SDL_Color white{255, 255, 255, 255};
  SDL_Surface* rendered = smooth ? TTF_RenderUTF8_Blended(f, text.c_str(), white)
                                 : TTF_RenderUTF8_Solid(f, text.c_str(), white);
  if (!rendered) return mask;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(rendered);
  if (!argb) return mask;
  mask.width = argb->w;
  mask.height = argb->h;
  mask.coverage.resize(static_cast<std::size_t>(argb->w) * static_cast<std::size_t>(argb->h));
  for (int y = 0; y < argb->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(
        static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
    for (int x = 0; x < argb->w; ++x) {
      auto alpha = static_cast<std::uint8_t>(row[x] >> 24);
      if (!smooth) alpha = alpha >= 128 ? 255 : 0;
      mask.coverage[static_cast<std::size_t>(y * argb->w + x)] = alpha;
    }
  }
  SDL_FreeSurface(argb);
  return mask;
}

TextMask RenderUncached(const Font& font, std::string_view utf8, bool smooth) {
  return RenderPrepared(OpenFont(font), Prepare(font, utf8), smooth);
}

}  // namespace

int MeasureText(const Font& font, std::string_view utf8) {
  // Shaping a line costs microseconds, and the screens measure the same lines at every frame.
  using Key = std::tuple<std::string, double, bool, bool, std::string>;
  static std::map<Key, int, std::less<>> widths;
  const std::tuple<std::string_view, double, bool, bool, std::string_view> key{
      font.Name, font.Size, font.Bold, font.Italic, utf8};
  return Remember(widths, key, [&] { return PreparedWidth(OpenFont(font), Prepare(font, utf8)); });
}

int LineHeight(const Font& font) {
  TTF_Font* f = OpenFont(font);
  return f ? TTF_FontHeight(f) : 0;
}

ShownLine LayOutShown(const Font& font, std::string_view text, double scale, bool typed, int reach,
                      int smaller) {
  using Key = std::tuple<std::string, double, bool, bool, std::string, double, bool, int, int>;
  static std::map<Key, ShownLine, std::less<>> lines;
  const std::tuple<std::string_view, double, bool, bool, std::string_view, double, bool, int, int>
      key{font.Name, font.Size, font.Bold, font.Italic, text, scale, typed, reach, smaller};
  return Remember(lines, key,
                  [&] { return LayOutUncached(font, text, scale, typed, reach, smaller); });
}

namespace {

// True when the face of the screens' text has every letter of text.
bool TextFaceHas(std::string_view text) {
  TTF_Font* f = OpenFont(Font{});
  if (!f) return false;
  for (int c : utf8::DecodeUtf8(text)) {
    if (!TTF_GlyphIsProvided32(f, static_cast<Uint32>(c))) return false;
  }
  return true;
}

}  // namespace

// The size of a font at a scale: from the size scaled, by quarter points towards the design's
// room scaled for a line of every letter, the size that comes nearest to it (hinting draws a
// small size wider or narrower than its scaled copy, and neighbouring sizes alike). One size for
// the whole font keeps every text in step with the design's room for it, and one more letter
// never changes it. The sizes tried on the way are not kept open.
double ShownSize(const Font& font, double scale) {
  using Key = std::tuple<std::string, double, bool, bool, double>;
  static std::map<Key, double> sizes;
  const Key key{font.Name, font.Size, font.Bold, font.Italic, scale};
  if (const auto known = sizes.find(key); known != sizes.end()) return known->second;
  constexpr std::string_view kLetters =
      "Příliš žluťoučký kůň úpěl ďábelské ódy. PŘÍLIŠ ŽLUŤOUČKÝ KŮŇ ÚPĚL ĎÁBELSKÉ ÓDY. "
      "Quick fox, wax jogs: 0123456789 = |AB|.";
  const double room = MeasureText(font, kLetters) * scale;
  Font sized = font;
  const auto width = [&](double size) {
    sized.Size = size;
    const OpenedFont f = OpenFontFile(sized);
    int w = 0;
    int h = 0;
    const std::string text = Prepare(sized, kLetters);
    if (!f || TTF_SizeUTF8(f.get(), text.c_str(), &w, &h) != 0) return room;
    return static_cast<double>(w);
  };
  const double scaled = font.Size * scale;
  double size = scaled;
  double w = width(size);
  const bool narrow = w < room;
  const double way = (narrow ? 0.25 : -0.25) / ScaleFor(font.Name);
  double best = size;
  double best_off = std::abs(w - room);
  // On until a size reaches the room, within a fifth of the size scaled.
  while ((w < room) == narrow && w != room && std::abs(size + way - scaled) <= scaled / 5) {
    size += way;
    w = width(size);
    if (std::abs(w - room) < best_off) {
      best = size;
      best_off = std::abs(w - room);
    }
  }
  return sizes[key] = best;
}

namespace {

// The font and the text drawn for a text of font at the scale.
std::pair<Font, std::string> ShownFace(const Font& font, std::string_view text, double scale) {
  if (font.Name != "Symbol") {
    Font shown = font;
    shown.Size = ShownSize(font, scale);
    return {shown, std::string(text)};
  }
  // The Greek letters in the face of the text beside them, at the size of that face; a sign the
  // face lacks (the perpendicular) stays in the Symbol face, at the size of those letters.
  Font shown = font;
  shown.Name = Font{}.Name;
  shown.Size = ShownSize(shown, scale);
  const std::string greek = MapSymbolText(text);
  if (TextFaceHas(greek)) return {shown, greek};
  shown.Name = font.Name;
  shown.Size *= ScaleFor(Font{}.Name) / ScaleFor(font.Name);
  return {shown, std::string(text)};
}

// The columns of a mask up to its last inked one.
int InkEnd(const TextMask& mask) {
  for (int x = mask.width - 1; x >= 0; --x) {
    for (int y = 0; y < mask.height; ++y) {
      if (mask.coverage[static_cast<std::size_t>(y * mask.width + x)] != 0) return x + 1;
    }
  }
  return 0;
}

// A quarter point of the font's letters.
double QuarterOf(const Font& font) {
  return 0.25 / ScaleFor(font.Name);
}

ShownLine LayOutUncached(const Font& font, std::string_view text, double scale, bool typed,
                         int reach, int smaller) {
  ShownLine line;
  std::string shown_text;
  std::tie(line.font, shown_text) = ShownFace(font, text, scale);
  line.font.Size -= smaller * QuarterOf(line.font);
  line.blank = MeasureText(line.font, " ");
  const auto add = [&](std::string drawn, int offset, int design_width) {
    const int width = MeasureText(line.font, drawn);
    const int ink = InkEnd(*TextMaskOf(line.font, drawn, true));
    line.runs.push_back({std::move(drawn), offset, width, ink, design_width, design_width});
  };
  if (typed) {
    if (!text.empty()) add(std::move(shown_text), 0, MeasureText(font, text));
  } else {
    // Runs are cut at blank runs of the design's text; a Symbol text's letters map one to one,
    // so its cuts fall at the same characters of the text drawn.
    const bool mapped = shown_text != text;
    for (std::size_t start = 0; start < text.size();) {
      if (text[start] == ' ') {
        ++start;
        continue;
      }
      std::size_t end = text.find("  ", start);
      if (end == std::string_view::npos) end = text.size();
      while (end > start && text[end - 1] == ' ') --end;
      const std::string_view run = text.substr(start, end - start);
      add(mapped ? MapSymbolText(run) : std::string(run), MeasureText(font, text.substr(0, start)),
          MeasureText(font, run));
      start = end;
    }
  }
  if (!line.runs.empty()) {
    ShownRun& last = line.runs.back();
    last.room = std::max(last.room, reach - last.offset);
  }
  return line;
}

// How many quarter points smaller than its font at the scale a text may be drawn: a fifth of the
// size; past that it would read as another size of the screens' text.
int MostSmaller(const Font& font, double scale) {
  const Font shown = ShownFace(font, "", scale).first;
  return static_cast<int>(std::floor(shown.Size / 5 / QuarterOf(shown) + 1e-9));
}

// The font and the letters a typed text is drawn in at the scale, `smaller` quarter points below
// its font there; at the design's scale, its own.
std::pair<Font, std::string> TypedFace(const Font& font, std::string_view text, double scale,
                                       int smaller) {
  if (scale == 1.0) return {font, std::string(text)};
  auto face = ShownFace(font, text, scale);
  face.first.Size -= smaller * QuarterOf(face.first);
  return face;
}

// The first inked column of a mask; its width where none is.
int InkStart(const TextMask& mask) {
  for (int x = 0; x < mask.width; ++x) {
    for (int y = 0; y < mask.height; ++y) {
      if (mask.coverage[static_cast<std::size_t>(y * mask.width + x)] != 0) return x;
    }
  }
  return mask.width;
}

// Around the place before the letter at byte `before` of a line drawn in font, in columns of the
// line's mask: where the pen stands to draw that letter, kerning with the letter before it
// included (past the line's end: the line's width), the column past the ink of the letters before
// it (the line's start where they ink none: left of it lies the box's margin), and the first
// column that the letters from it on ink.
struct LetterGap {
  int pen = 0;
  int ink_before = 0;
  int ink_after = std::numeric_limits<int>::max();  // no ink after
};

// Where the pen stands to draw the last letter of a prepared text, from its byte `at`, in columns
// of the text's mask, and how far left of the pen that letter may ink. The text is as wide as
// the pen's place there and the letter's advance or ink, whichever reaches further: the pen
// stands on whole pixels.
struct PenPlace {
  int pen = 0;
  int left = 0;
};
PenPlace PenAt(TTF_Font* f, const std::string& text, std::size_t at) {
  const int letter = utf8::DecodeUtf8At(text, at);
  int left = 0;
  int right = 0;
  int advance = 0;
  TTF_GlyphMetrics32(f, static_cast<Uint32>(letter), &left, &right, nullptr, nullptr, &advance);
  return {PreparedWidth(f, text) - std::max(advance, right), std::min(left, 0)};
}

LetterGap GapUncached(const Font& font, std::string_view text, std::size_t before) {
  LetterGap gap;
  TTF_Font* f = OpenFont(font);
  if (!f) return gap;
  // The letters drawn for the line, where those of the text's byte pos start among them, and
  // the line drawn up to and with the letter there.
  const std::string line = Prepare(font, text);
  const auto drawn = [&](std::size_t pos) { return Prepare(font, text, pos).size(); };
  const auto with = [&](std::size_t pos) {
    return line.substr(0, drawn(utf8::NextCharacterStart(text, pos)));
  };
  if (before > 0) {
    // Only the last two letters before it ink near it: they are drawn alone from their pen.
    const std::size_t tail =
        utf8::PreviousCharacterStart(text, utf8::PreviousCharacterStart(text, before));
    const PenPlace place = PenAt(f, with(tail), drawn(tail));
    const TextMask ink =
        RenderPrepared(f, line.substr(drawn(tail), drawn(before) - drawn(tail)), true);
    if (const int end = InkEnd(ink); end > 0) {
      gap.ink_before = std::max(0, place.pen + place.left + end);
    }
  }
  if (before >= text.size()) {
    gap.pen = PreparedWidth(f, line);
    return gap;
  }
  const PenPlace place = PenAt(f, with(before), drawn(before));
  gap.pen = place.pen;
  // The letters from there on as far as the first that inks, drawn alone from the pen.
  std::size_t end = before;
  while (end < text.size()) {
    if (!utf8::IsBlank(utf8::DecodeUtf8At(text, end))) break;
  }
  const TextMask after =
      RenderPrepared(f, line.substr(drawn(before), drawn(end) - drawn(before)), true);
  if (const int start = InkStart(after); start < after.width) {
    gap.ink_after = place.pen + place.left + start;
  }
  return gap;
}

// The same, kept: a box asks for the same places at every frame.
LetterGap GapBefore(const Font& font, std::string_view text, std::size_t before) {
  using Key = std::tuple<std::string, double, bool, bool, std::string, std::size_t>;
  static std::map<Key, LetterGap, std::less<>> gaps;
  const std::tuple<std::string_view, double, bool, bool, std::string_view, std::size_t> key{
      font.Name, font.Size, font.Bold, font.Italic, text, before};
  return Remember(gaps, key, [&] { return GapUncached(font, text, before); });
}

}  // namespace

int ShownCaretColumn(const Font& font, std::string_view text, std::size_t before, double scale,
                     int smaller, int pen) {
  const auto [shown, drawn] = TypedFace(font, text, scale, smaller);
  // The Greek letters of a Symbol text are mapped one by one.
  const std::size_t at = drawn == text ? before : MapSymbolText(text.substr(0, before)).size();
  const LetterGap gap = GapBefore(shown, drawn, at);
  if (gap.ink_after <= gap.ink_before) return gap.pen;
  const int last = gap.ink_after - 1;
  return std::clamp(gap.pen, std::min(gap.ink_before + pen - 1, last), last);
}

std::optional<int> FitWithCaret(const Font& font, std::string_view text, double scale, int pen,
                                int room, int design_room) {
  const auto fits = [&](int smaller) {
    // The caret after a line stands no nearer than its width: a wider line is not measured
    // further.
    const auto [shown, drawn] = TypedFace(font, text, scale, smaller);
    return MeasureText(shown, drawn) <= room &&
           ShownCaretColumn(font, text, text.size(), scale, smaller, pen) <= room;
  };
  if (fits(0)) return 0;
  // At the design's scale the caret after a line stands at its width.
  if (scale == 1.0 || MeasureText(font, text) > design_room) return std::nullopt;
  for (int smaller = 1, most = MostSmaller(font, scale); smaller <= most; ++smaller) {
    if (fits(smaller)) return smaller;
  }
  return std::nullopt;
}

int ShownFit(const std::vector<PlacedLine>& lines, double scale, bool typed) {
  if (scale == 1.0) return 0;
  int most = std::numeric_limits<int>::max();
  for (const PlacedLine& placed : lines) most = std::min(most, MostSmaller(placed.font, scale));
  const auto fits = [&](int smaller) {
    for (const PlacedLine& placed : lines) {
      // A line longer than its place is cut at the place's end, at every size.
      if (placed.reach < MeasureText(placed.font, placed.text)) continue;
      for (const ShownRun& run :
           LayOutShown(placed.font, placed.text, scale, typed, placed.reach, smaller).runs) {
        if (run.ink > static_cast<int>(std::floor(run.room * scale + 1e-9))) return false;
      }
    }
    return true;
  };
  int smaller = 0;
  while (smaller < most && !fits(smaller)) ++smaller;
  return smaller;
}

bool CheckFonts(std::string* error) {
  for (const char* name : {"MS Sans Serif", "Symbol"}) {
    for (bool bold : {false, true}) {
      Font font{name, 10, bold, false};
      if (!OpenFont(font)) {
        if (error) *error = "Font not found: " + FamilyFor(name) + (bold ? " Bold" : "");
        return false;
      }
    }
  }
  return true;
}

}  // namespace platform
