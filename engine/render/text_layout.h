// Text layout in a rectangle: fallback fonts per glyph, wrapping, nine alignments, line spacing (negative
// stacks lines upward), best fit and rich-text colour tags; and rasterising a layout into a texture.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/font_library.h"
#include "engine/render/texture.h"

namespace engine {

enum class TextAnchor {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};

struct TextSettings {
  int fontSize = 14;  // pixels
  TextAnchor alignment = TextAnchor::kUpperLeft;
  float lineSpacing = 1;  // negative: each wrapped line sits above the one before
  bool richText = true;
  bool wrap = true;  // false lets lines run past the rectangle
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  Color color = Color::Black();
};

// A piece of text in one font and one colour; `color` none means the label's colour.
struct TextSpan {
  std::u32string text;
  std::optional<Color> color;
};

// <color=#rrggbb> and <color=#rrggbbaa> ... </color> (nested), <b>, <i> are taken as markup, and
// <noparse> ... </noparse> holds plain text whatever it contains; anything else, and every tag when rich
// text is off, is plain text.
std::vector<TextSpan> ParseRichText(std::string_view utf8, bool richText);

struct TextRun {
  std::string utf8;
  int font = 0;
  std::optional<Color> color;
  float x = 0;  // from the rectangle's left edge
  float width = 0;
};

struct TextLine {
  std::vector<TextRun> runs;
  float width = 0;
  float top = 0;  // from the rectangle's top edge, growing downward
};

struct TextLayout {
  std::vector<TextLine> lines;
  std::shared_ptr<FontSet> fonts;
  int fontSize = 0;  // the size used (best fit may shrink it)
  float width = 0, height = 0;
  Vector2 preferredSize;  // the block's width and height before alignment
  // The visible text, markup removed, lines joined by '\n' (headless checks).
  std::string PlainText() const;
};

// Lays `utf8` out in a rectangle of the given pixel size.
TextLayout LayoutText(std::string_view utf8, const TextSettings& settings, float width, float height);
// Draws a layout into a picture of the rectangle's size; plain runs take `baseColor`'s rgb and tagged
// runs their own, all at full alpha (the label's alpha is applied when drawing).
std::shared_ptr<Texture> RasterizeText(const TextLayout& layout, Color baseColor);

}  // namespace engine
