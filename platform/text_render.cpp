#include "platform/text_render.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <map>
#include <memory>
#include <tuple>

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

// Fonts stay open for the life of the program; a screen uses a handful of sizes.
TTF_Font* OpenFont(const Font& font) {
  static bool ready = TTF_WasInit() || TTF_Init() == 0;
  if (!ready) return nullptr;
  using Key = std::tuple<std::string, int, bool, bool>;
  static std::map<Key, std::unique_ptr<TTF_Font, FontCloser>> cache;
  const int quarters = static_cast<int>(font.Size * ScaleFor(font.Name) * 4 + 0.5);
  Key key{font.Name, quarters, font.Bold, font.Italic};
  auto it = cache.find(key);
  if (it != cache.end()) return it->second.get();
  const std::string file = FindFontFile(FamilyFor(font.Name), font.Bold, font.Italic);
  TTF_Font* opened = nullptr;
  if (!file.empty()) {
    // Sizes are points at the classic 96 dots per inch: quarter points at 24 dots per inch
    // give the same pixels and keep the quarters.
    opened = TTF_OpenFontDPI(file.c_str(), quarters, 24, 24);
  }
  cache.emplace(key, std::unique_ptr<TTF_Font, FontCloser>(opened));
  return opened;
}

bool IsLetterByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c & 0x80) != 0;
}

// A name "l" standing alone (a circle or a line) is drawn as the script l: in a sans font the
// plain one cannot be told from a capital I.
std::string ShowLoneEll(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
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

std::string Prepare(const Font& font, std::string_view utf8) {
  if (font.Name == "Symbol") return MapSymbolText(utf8);
  return ShowLoneEll(utf8);
}

}  // namespace

namespace {
TextMask RenderUncached(const Font& font, std::string_view utf8, bool smooth);
ShownLine LayOutUncached(const Font& font, std::string_view text, double scale);

// Screens draw the same texts every frame: the recent ones are kept, up to a bound.
template <class Key, class Value, class Make>
const Value& Remember(std::map<Key, Value>& kept, const Key& key, Make make) {
  if (auto hit = kept.find(key); hit != kept.end()) return hit->second;
  if (kept.size() > 1024) kept.clear();
  return kept[key] = make();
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

TextMask RenderText(const Font& font, std::string_view utf8, bool smooth) {
  using Key = std::tuple<std::string, double, bool, bool, std::string, bool>;
  static std::map<Key, TextMask> masks;
  const Key key{font.Name, font.Size, font.Bold, font.Italic, std::string(utf8), smooth};
  return Remember(masks, key, [&] { return RenderUncached(font, utf8, smooth); });
}

namespace {
TextMask RenderUncached(const Font& font, std::string_view utf8, bool smooth) {
  TextMask mask;
  TTF_Font* f = OpenFont(font);
  const std::string text = Prepare(font, utf8);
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

}  // namespace

int MeasureText(const Font& font, std::string_view utf8) {
  TTF_Font* f = OpenFont(font);
  const std::string text = Prepare(font, utf8);
  int w = 0;
  int h = 0;
  if (!f || text.empty() || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

int LineHeight(const Font& font) {
  TTF_Font* f = OpenFont(font);
  return f ? TTF_FontHeight(f) : 0;
}

ShownLine LayOutShown(const Font& font, std::string_view text, double scale) {
  using Key = std::tuple<std::string, double, bool, bool, std::string, double>;
  static std::map<Key, ShownLine> lines;
  const Key key{font.Name, font.Size, font.Bold, font.Italic, std::string(text), scale};
  return Remember(lines, key, [&] { return LayOutUncached(font, text, scale); });
}

namespace {
ShownLine LayOutUncached(const Font& font, std::string_view text, double scale) {
  ShownLine line{font, {}};
  std::vector<int> rooms;
  for (std::size_t start = 0; start < text.size();) {
    if (text[start] == ' ') {
      ++start;
      continue;
    }
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    line.words.push_back({std::string(word), MeasureText(font, text.substr(0, start))});
    rooms.push_back(static_cast<int>(std::lround(MeasureText(font, word) * scale)));
    start = end;
  }
  const auto too_wide = [&] {
    for (std::size_t k = 0; k < rooms.size(); ++k) {
      if (MeasureText(line.font, line.words[k].text) > rooms[k] + 1) return true;
    }
    return false;
  };
  // A quarter point of the font file's own size.
  const double step = 0.25 / ScaleFor(font.Name);
  line.font.Size = font.Size * scale;
  for (int tries = 0; tries < 16 && too_wide(); ++tries) line.font.Size -= step;
  return line;
}
}  // namespace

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
