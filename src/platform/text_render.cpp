// Text into pictures through fontconfig and FreeType.
//
// Index of this file:
//   - font files: fontconfig look-up, cached per name
//   - faces: FreeType faces, cached per file and pixel size
//   - glyph walk: UTF-8 decoding and the pen movement of a line
//   - public entry points
#include "platform/text_render.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace selkirn::platform {
namespace {

//-----------------------------------------------------------------------------
// [SECTION] font files
//-----------------------------------------------------------------------------

struct FontFile {
  std::string Path;       // empty when fontconfig found nothing
  int Index = 0;          // face index inside the file
  bool Embolden = false;  // bold asked for, but the file has no bold weight
};

FontFile MatchFont(const std::string& family, bool bold, bool japanese) {
  static bool ready = FcInit() == FcTrue;
  FontFile out;
  if (!ready) return out;
  FcPattern* pattern = FcPatternCreate();
  if (!family.empty()) FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  if (japanese) FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(nullptr, pattern, &result);
  if (match) {
    FcChar8* file = nullptr;
    int index = 0, weight = FC_WEIGHT_REGULAR;
    FcBool embolden = FcFalse;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      out.Path = reinterpret_cast<const char*>(file);
    if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) out.Index = index;
    FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
    FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
    out.Embolden = bold && (embolden == FcTrue || weight < FC_WEIGHT_DEMIBOLD);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pattern);
  return out;
}

const FontFile& FontFileOf(const FontSpec& font) {
  static std::map<std::tuple<std::string, bool, bool>, FontFile> cache;
  const bool japanese = font.Charset == 128;
  auto key = std::make_tuple(FontFamilyFor(font.Name), font.Bold, japanese);
  auto it = cache.find(key);
  if (it == cache.end()) it = cache.emplace(key, MatchFont(std::get<0>(key), font.Bold, japanese)).first;
  return it->second;
}

// Glyphs the chosen font lacks (Japanese text in a Latin font) come from here.
const FontFile& FallbackFontFile(bool bold) {
  FontSpec fallback;
  fallback.Name = kProportionalFamily;
  fallback.Bold = bold;
  fallback.Charset = 128;
  return FontFileOf(fallback);
}

//-----------------------------------------------------------------------------
// [SECTION] faces
//-----------------------------------------------------------------------------

FT_Library Library() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) lib = nullptr;
    return lib;
  }();
  return library;
}

// One face per file and pixel size, kept for the life of the program.
FT_Face FaceOf(const FontFile& file, int pixelSize) {
  static std::map<std::tuple<std::string, int, int>, FT_Face> cache;
  if (file.Path.empty() || !Library()) return nullptr;
  auto key = std::make_tuple(file.Path, file.Index, pixelSize);
  auto it = cache.find(key);
  if (it != cache.end()) return it->second;
  FT_Face face = nullptr;
  if (FT_New_Face(Library(), file.Path.c_str(), file.Index, &face) != 0) {
    face = nullptr;
  } else if (FT_Set_Pixel_Sizes(face, 0, FT_UInt(pixelSize)) != 0) {
    FT_Done_Face(face);
    face = nullptr;
  }
  cache.emplace(key, face);
  return face;
}

//-----------------------------------------------------------------------------
// [SECTION] glyph walk
//-----------------------------------------------------------------------------

// Decodes the next code point; malformed bytes read as U+FFFD one at a time.
char32_t NextCodePoint(std::string_view s, size_t& i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char b0 = byte(i);
  int extra = 0;
  char32_t cp = 0;
  if (b0 < 0x80) {
    ++i;
    return b0;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1, cp = b0 & 0x1F;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2, cp = b0 & 0x0F;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3, cp = b0 & 0x07;
  } else {
    ++i;
    return 0xFFFD;
  }
  if (i + size_t(extra) >= s.size()) {  // cut short by the end of the text
    ++i;
    return 0xFFFD;
  }
  for (int k = 1; k <= extra; ++k) {
    if ((byte(i + size_t(k)) & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (byte(i + size_t(k)) & 0x3F);
  }
  i += size_t(extra) + 1;
  return cp;
}

// The faces of one font at one size, and its line metrics.
struct LineFont {
  FT_Face Primary = nullptr;
  FT_Face Fallback = nullptr;
  bool Embolden = false;
  int PixelSize = 12;
  int Ascent = 0;      // baseline below the top of the line, pixels
  int LineHeight = 0;  // pixels
};

LineFont LineFontOf(const FontSpec& font) {
  LineFont lf;
  lf.PixelSize = FontPixelSize(font);
  const FontFile& file = FontFileOf(font);
  const FontFile& fallback = FallbackFontFile(font.Bold);
  lf.Primary = FaceOf(file, lf.PixelSize);
  lf.Fallback = FaceOf(fallback, lf.PixelSize);
  lf.Embolden = file.Embolden;
  if (!lf.Primary) std::swap(lf.Primary, lf.Fallback), lf.Embolden = fallback.Embolden;
  if (lf.Primary && FT_IS_SCALABLE(lf.Primary) && lf.Primary->units_per_EM > 0) {
    // From the design units, rounded once: FreeType's own size metrics round
    // ascender and descender apart, which makes lines a pixel taller than
    // the desktop's (a 12-pixel gothic has 12-pixel lines).
    const FT_Face f = lf.Primary;
    const double scale = double(lf.PixelSize) / double(f->units_per_EM);
    lf.Ascent = int(std::lround(double(f->ascender) * scale));
    lf.LineHeight = int(std::lround(double(f->ascender - f->descender) * scale));
  } else if (lf.Primary) {
    const FT_Size_Metrics& m = lf.Primary->size->metrics;
    lf.Ascent = int((m.ascender + 32) >> 6);
    lf.LineHeight = int((m.ascender - m.descender + 32) >> 6);
  }
  if (lf.LineHeight <= 0) lf.LineHeight = lf.PixelSize, lf.Ascent = lf.PixelSize;
  return lf;
}

// Loads the glyph of a code point (from the fallback face when the font
// lacks it) as a one-bit rendering. Returns the slot, or null.
FT_GlyphSlot LoadGlyph(const LineFont& lf, char32_t cp, bool render) {
  FT_Face face = lf.Primary;
  FT_UInt index = face ? FT_Get_Char_Index(face, FT_ULong(cp)) : 0;
  if (index == 0 && lf.Fallback) {
    const FT_UInt other = FT_Get_Char_Index(lf.Fallback, FT_ULong(cp));
    if (other != 0) face = lf.Fallback, index = other;
  }
  if (!face || FT_Load_Glyph(face, index, FT_LOAD_TARGET_MONO) != 0) return nullptr;
  FT_GlyphSlot slot = face->glyph;
  if (lf.Embolden && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    // One pixel wider, as the desktop's synthetic bold.
    FT_Outline_EmboldenXY(&slot->outline, 64, 0);
    slot->advance.x += 64;
  }
  if (render && slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
    return nullptr;
  return slot;
}

bool BitmapInk(const FT_Bitmap& bm, unsigned x, unsigned y) {
  const unsigned char* row = bm.buffer + std::ptrdiff_t(y) * bm.pitch;
  if (bm.pixel_mode == FT_PIXEL_MODE_MONO) return (row[x >> 3] & (0x80 >> (x & 7))) != 0;
  if (bm.pixel_mode == FT_PIXEL_MODE_GRAY) return row[x] >= 128;
  return false;
}

// One rendered glyph placed on the line.
struct PlacedGlyph {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<uint8_t> Ink;
};

// Walks a line: calls place(slot, penX) for each glyph (rendered when asked)
// and returns the line's advance in pixels.
template <class Place>
int WalkLine(const LineFont& lf, std::string_view text, bool render, Place place) {
  int64_t pen = 0;  // 26.6
  for (size_t i = 0; i < text.size();) {
    const char32_t cp = NextCodePoint(text, i);
    FT_GlyphSlot slot = LoadGlyph(lf, cp, render);
    if (!slot) {
      pen += int64_t(lf.PixelSize / 2) * 64;
      continue;
    }
    place(slot, int((pen + 32) >> 6));
    pen += slot->advance.x;
  }
  return int(std::min<int64_t>((pen + 32) >> 6, INT_MAX / 2));
}

}  // namespace

//-----------------------------------------------------------------------------
// [SECTION] public entry points
//-----------------------------------------------------------------------------

int FontPixelSize(const FontSpec& font) {
  const double px = double(font.Size) * 96.0 / 72.0;
  if (!(px >= 1.0)) return 1;
  return int(std::min(std::floor(px + 0.5), 1000.0));
}

std::string FontFileFor(const FontSpec& font) {
  return FontFileOf(font).Path;
}

int TextLineHeight(const FontSpec& font) {
  return LineFontOf(font).LineHeight;
}

int TextLineWidth(const FontSpec& font, std::string_view utf8) {
  const LineFont lf = LineFontOf(font);
  return WalkLine(lf, utf8, false, [](FT_GlyphSlot, int) {});
}

TextMask RenderTextLine(const FontSpec& font, std::string_view utf8) {
  const LineFont lf = LineFontOf(font);
  std::vector<PlacedGlyph> glyphs;
  TextMask mask;
  mask.LineHeight = lf.LineHeight;
  mask.Advance = WalkLine(lf, utf8, true, [&](FT_GlyphSlot slot, int penX) {
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0) return;
    PlacedGlyph g;
    g.Left = penX + slot->bitmap_left;
    g.Top = lf.Ascent - slot->bitmap_top;
    g.Width = int(bm.width);
    g.Height = int(bm.rows);
    g.Ink.resize(size_t(g.Width) * size_t(g.Height));
    for (unsigned y = 0; y < bm.rows; ++y)
      for (unsigned x = 0; x < bm.width; ++x) g.Ink[size_t(y) * bm.width + x] = BitmapInk(bm, x, y);
    glyphs.push_back(std::move(g));
  });
  if (glyphs.empty()) return mask;
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  for (const PlacedGlyph& g : glyphs) {
    left = std::min(left, g.Left);
    top = std::min(top, g.Top);
    right = std::max(right, g.Left + g.Width);
    bottom = std::max(bottom, g.Top + g.Height);
  }
  mask.Left = left;
  mask.Top = top;
  mask.Width = right - left;
  mask.Height = bottom - top;
  mask.Ink.assign(size_t(mask.Width) * size_t(mask.Height), 0);
  // Overlapping glyphs merge: each ink pixel is in the mask once.
  for (const PlacedGlyph& g : glyphs)
    for (int y = 0; y < g.Height; ++y)
      for (int x = 0; x < g.Width; ++x)
        if (g.Ink[size_t(y) * size_t(g.Width) + size_t(x)])
          mask.Ink[size_t(y + g.Top - top) * size_t(mask.Width) + size_t(x + g.Left - left)] = 1;
  return mask;
}

}  // namespace selkirn::platform
