// Text drawn into pictures: fonts found through fontconfig and rendered by
// FreeType as one-bit glyphs (the old desktop's unsmoothed text), so that a
// line of text is a set of pixels that a draw mode can toggle cleanly.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.h"

namespace selkirn::platform {

// One line of text as a mask of ink pixels. Positions are relative to the
// top-left of the line's box (the print position); overhanging glyphs may
// reach outside the box, so the mask has its own origin.
struct TextMask {
  int Left = 0;                // mask column 0, relative to the print position
  int Top = 0;                 // mask row 0, relative to the print position
  int Width = 0;
  int Height = 0;
  std::vector<uint8_t> Ink;    // Width * Height, 1 = ink
  int Advance = 0;             // width of the line's box, pixels
  int LineHeight = 0;          // height of the line's box, pixels
  bool At(int x, int y) const { return Ink[size_t(y) * size_t(Width) + size_t(x)] != 0; }
};

// Renders one line (no line breaks) in the font.
TextMask RenderTextLine(const FontSpec& font, std::string_view utf8);
// The advance width of one line, pixels.
int TextLineWidth(const FontSpec& font, std::string_view utf8);
// The height of a text line in the font, pixels.
int TextLineHeight(const FontSpec& font);
// The pixel height of the font: Size points at 96 dots per inch.
int FontPixelSize(const FontSpec& font);
// The font file the name resolves to (for diagnostics and tests).
std::string FontFileFor(const FontSpec& font);

}  // namespace selkirn::platform
