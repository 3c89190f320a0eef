// Text layout and rasterising: greedy wrapping at spaces and between CJK characters, per-glyph font
// fallback, runs of one font and colour drawn with SDL_ttf and composited into one picture.
#include "engine/render/text_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include "engine/text/color_text.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

// Turns UTF-8 text into positioned runs, and those into pixels. LayoutText parses the markup once
// into a flat character list; LayoutAtSize gives each character a font and an advance, Wrap sorts
// the characters into lines by index, and BuildLine joins neighbours of equal font and colour into
// runs. Best fit repeats the layout at smaller sizes until Fits accepts one. The layout carries
// its font set, so RasterizeText draws with the same fonts that did the measuring.
struct Char {
  char32_t cp;
  std::optional<Color> color;
  int font = 0;
  float advance = 0;
};

// The first range already covers 0x3000 to 0x303F, so the ideographic space 0x3000 counts both
// here and in IsSpace.
bool IsBreakingIdeograph(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x3000 && c <= 0x303F);
}

bool IsSpace(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0x3000;
}

// Tries one markup tag at `pos` (which holds '<'); returns its length, or 0 when it is plain text.
std::size_t MatchTag(std::string_view s, std::size_t pos, std::vector<Color>& colors) {
  const std::size_t close = s.find('>', pos);
  if (close == std::string_view::npos) return 0;
  const std::string_view tag = s.substr(pos + 1, close - pos - 1);
  const std::size_t length = close - pos + 1;
  if (tag.rfind("color=", 0) == 0) {
    auto parsed = text::ParseHtmlColor(tag.substr(6));
    // A colour that does not parse leaves the whole tag as visible text.
    if (!parsed) return 0;
    colors.push_back(parsed->ToColor());
    return length;
  }
  if (tag == "/color") {
    // A closing tag with no open colour is still swallowed, not shown.
    if (!colors.empty()) colors.pop_back();
    return length;
  }
  // Bold and italic tags are removed from the text but leave no trace in the spans.
  if (tag == "b" || tag == "/b" || tag == "i" || tag == "/i") return length;
  return 0;
}

// Flattens the spans to one entry per code point. Font and advance stay at 0 until LayoutAtSize
// fills them in for a given size.
std::vector<Char> CharsOf(std::string_view utf8, bool richText) {
  std::vector<Char> chars;
  for (const TextSpan& span : ParseRichText(utf8, richText)) {
    for (char32_t c : span.text) chars.push_back({c, span.color});
  }
  return chars;
}

// Holds indices into the character list instead of copies. Newlines end a line but are stored in
// none.
struct Block {
  std::vector<std::vector<int>> lines;  // char indices per line
};

// Trailing spaces are left out, so centred and right-aligned lines are placed by their visible
// part; a line of spaces alone has width 0.
float WidthOf(const std::vector<Char>& chars, const std::vector<int>& line) {
  std::size_t end = line.size();
  while (end > 0 && IsSpace(chars[line[end - 1]].cp)) --end;
  float width = 0;
  for (std::size_t i = 0; i < end; ++i) width += chars[line[i]].advance;
  return width;
}

// Greedy wrapping. With maxWidth 100, "hello world" at 60 per word and 5 for the space reaches 65
// after the first token; 65 + 60 exceeds 100.5, so "world" opens a second line and the space stays
// at the end of the first. Empty text still yields one empty line.
Block Wrap(const std::vector<Char>& chars, bool wrap, float maxWidth) {
  Block block;
  block.lines.emplace_back();
  float lineWidth = 0;  // including trailing spaces
  std::size_t i = 0;
  while (i < chars.size()) {
    if (chars[i].cp == U'\n') {
      block.lines.emplace_back();
      lineWidth = 0;
      ++i;
      continue;
    }
    // One token: a single ideograph, or a word with the spaces after it.
    std::size_t end = i + 1;
    // A token starts with a space only at the start of the text or after a newline, as other
    // spaces are taken up with the token before them. Such a space forms a token of its own.
    if (!IsBreakingIdeograph(chars[i].cp) && !IsSpace(chars[i].cp)) {
      while (end < chars.size() && chars[end].cp != U'\n' && !IsSpace(chars[end].cp) &&
             !IsBreakingIdeograph(chars[end].cp))
        ++end;
    }
    float wordWidth = 0;
    for (std::size_t k = i; k < end; ++k) wordWidth += chars[k].advance;
    std::size_t spaceEnd = end;
    while (spaceEnd < chars.size() && IsSpace(chars[spaceEnd].cp)) ++spaceEnd;
    float spaceWidth = 0;
    for (std::size_t k = end; k < spaceEnd; ++k) spaceWidth += chars[k].advance;
    auto& line = block.lines.back();
    // Only the word is tested, not the spaces after it, so those may hang over the edge. The half
    // pixel absorbs rounding in the summed advances.
    if (wrap && !line.empty() && lineWidth + wordWidth > maxWidth + 0.5f) {
      // Adding a line may move the vector's storage and invalidate `line`, which is why the code
      // below calls back() again.
      block.lines.emplace_back();
      lineWidth = 0;
    }
    if (wrap && block.lines.back().empty() && wordWidth > maxWidth + 0.5f) {
      // A word wider than the rectangle breaks between letters.
      for (std::size_t k = i; k < end; ++k) {
        // The first letter of a line is placed even when it is wider than the rectangle, so a very
        // narrow rectangle gives one letter per line and no empty lines.
        if (!block.lines.back().empty() && lineWidth + chars[k].advance > maxWidth + 0.5f) {
          block.lines.emplace_back();
          lineWidth = 0;
        }
        block.lines.back().push_back(static_cast<int>(k));
        lineWidth += chars[k].advance;
      }
    } else {
      for (std::size_t k = i; k < end; ++k) block.lines.back().push_back(static_cast<int>(k));
      lineWidth += wordWidth;
    }
    for (std::size_t k = end; k < spaceEnd; ++k) block.lines.back().push_back(static_cast<int>(k));
    lineWidth += spaceWidth;
    i = spaceEnd;
  }
  return block;
}

// Starts a new run whenever font or colour changes. Advances of 10 and 10 in font 0, then 12 in
// font 1, give a run at x 0 of width 20 and one at x 20 of width 12. Run widths include trailing
// spaces, while the line's width does not.
TextLine BuildLine(const std::vector<Char>& chars, const std::vector<int>& indices) {
  TextLine line;
  line.width = WidthOf(chars, indices);
  float x = 0;
  for (int index : indices) {
    const Char& c = chars[index];
    if (line.runs.empty() || line.runs.back().font != c.font || line.runs.back().color != c.color) {
      line.runs.push_back({std::string(), c.font, c.color, x, 0});
    }
    text::AppendUtf8(line.runs.back().utf8, c.cp);
    line.runs.back().width += c.advance;
    x += c.advance;
  }
  return line;
}

TextLayout LayoutAtSize(const std::vector<Char>& source, const TextSettings& settings, int size, float width,
                        float height) {
  TextLayout layout;
  layout.fontSize = size;
  layout.width = width;
  layout.height = height;
  layout.fonts = FontLibrary::Get(size);
  // Fonts and advances depend on the size, so each attempt works on its own copy and best fit can
  // reuse the source.
  std::vector<Char> chars = source;
  for (Char& c : chars) {
    // A negative result from FontFor becomes font 0. Without a font set all advances are 0.
    c.font = layout.fonts ? std::max(0, layout.fonts->FontFor(c.cp)) : 0;
    c.advance = layout.fonts && c.cp != U'\n' ? layout.fonts->Advance(c.font, c.cp) : 0;
  }
  const Block block = Wrap(chars, settings.wrap, width);
  const float lineSkip = static_cast<float>(layout.fonts ? layout.fonts->lineSkip() : size);
  const float step = lineSkip * settings.lineSpacing;
  // Tracks the block's extent in both directions because negative spacing moves lines up. Three
  // lines with lineSkip 20 and spacing -1 have tops 0, -20 and -40, so minTop is -40, maxBottom 20
  // and the height 60; subtracting minTop for an upper alignment gives tops 40, 20 and 0.
  float minTop = 0, maxBottom = lineSkip, widest = 0;
  for (std::size_t i = 0; i < block.lines.size(); ++i) {
    TextLine line = BuildLine(chars, block.lines[i]);
    line.top = static_cast<float>(i) * step;
    minTop = std::min(minTop, line.top);
    maxBottom = std::max(maxBottom, line.top + lineSkip);
    widest = std::max(widest, line.width);
    layout.lines.push_back(std::move(line));
  }
  const float blockHeight = maxBottom - minTop;
  layout.preferredSize = {widest, blockHeight};
  // Relies on TextAnchor listing its values row by row, three to a row: kMiddleRight is 5, so
  // column 2 and row 1.
  const int column = static_cast<int>(settings.alignment) % 3;
  const int row = static_cast<int>(settings.alignment) / 3;
  const float offsetY = (row == 0   ? 0
                         : row == 1 ? (height - blockHeight) / 2
                                    : height - blockHeight) -
                        minTop;
  for (TextLine& line : layout.lines) {
    // Whole pixels here mean that the integer casts in RasterizeText cut nothing off.
    line.top = std::round(line.top + offsetY);
    const float offsetX = column == 0 ? 0 : column == 1 ? (width - line.width) / 2 : width - line.width;
    for (TextRun& run : line.runs) run.x = std::round(run.x + offsetX);
  }
  return layout;
}

// Checks widths as well as height, since lines can overrun when wrapping is off or a single letter
// is too wide.
bool Fits(const TextLayout& layout) {
  if (layout.preferredSize.y > layout.height + 0.5f) return false;
  return std::all_of(layout.lines.begin(), layout.lines.end(),
                     [&](const TextLine& line) { return line.width <= layout.width + 0.5f; });
}

// Clips to the target and copies whole pixels. Both surfaces must have four bytes per pixel with
// alpha last.
void Composite(SDL_Surface* target, SDL_Surface* glyphs, int x, int y) {
  auto* dst = static_cast<std::uint8_t*>(target->pixels);
  const auto* src = static_cast<const std::uint8_t*>(glyphs->pixels);
  for (int row = 0; row < glyphs->h; ++row) {
    const int ty = y + row;
    if (ty < 0 || ty >= target->h) continue;
    for (int col = 0; col < glyphs->w; ++col) {
      const int tx = x + col;
      if (tx < 0 || tx >= target->w) continue;
      const std::uint8_t* s = src + row * glyphs->pitch + col * 4;
      std::uint8_t* d = dst + ty * target->pitch + tx * 4;
      // The more opaque pixel wins instead of being blended, so where runs overlap, a faint glyph
      // edge (alpha 100) does not erase a stronger pixel (alpha 180).
      if (s[3] > d[3]) std::memcpy(d, s, 4);
    }
  }
}

// Clamps before scaling, so out-of-range colours cannot wrap around; 0.5 becomes 128.
std::uint8_t Byte(float v) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

}  // namespace

// Gathers bytes in `pending` and decodes them when a tag or the end of the text is reached.
// "a<color=#ff0000>b</color>c" gives three spans: "a" without a colour, "b" in red and "c" without
// a colour.
std::vector<TextSpan> ParseRichText(std::string_view utf8, bool richText) {
  std::vector<TextSpan> spans;
  std::vector<Color> colors;
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    std::optional<Color> color;
    if (!colors.empty()) color = colors.back();
    // Text split by a tag that changes no colour, such as <b>, is joined again into one span.
    if (!spans.empty() && spans.back().color == color) {
      spans.back().text += text::DecodeUtf8(pending);
    } else {
      spans.push_back({text::DecodeUtf8(pending), color});
    }
    pending.clear();
  };
  static constexpr std::string_view kNoParse = "<noparse>", kNoParseEnd = "</noparse>";
  for (std::size_t pos = 0; pos < utf8.size();) {
    if (richText && utf8.substr(pos, kNoParse.size()) == kNoParse) {
      // A plain run up to its end tag (or the end of the text): its tags are letters.
      const std::size_t from = pos + kNoParse.size();
      // A missing end tag gives npos, the largest value, so min() picks the end of the text.
      const std::size_t end = std::min(utf8.find(kNoParseEnd, from), utf8.size());
      pending.append(utf8.substr(from, end - from));
      pos = end == utf8.size() ? end : end + kNoParseEnd.size();
      continue;
    }
    if (richText && utf8[pos] == '<') {
      // The tag is applied to a copy because flush() must still see the old colours for the text
      // before it.
      std::vector<Color> trial = colors;
      if (std::size_t length = MatchTag(utf8, pos, trial)) {
        flush();
        colors = std::move(trial);
        pos += length;
        continue;
      }
    }
    pending.push_back(utf8[pos++]);
  }
  flush();
  return spans;
}

std::string TextLayout::PlainText() const {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    for (const TextRun& run : lines[i].runs) out += run.utf8;
  }
  return out;
}

// Best fit with sizes 10 to 40 tries 40 down to 11 and takes the first that fits; size 10 is
// returned without a check, so the text may still overflow. If minSize exceeds maxSize, maxSize is
// used.
TextLayout LayoutText(std::string_view utf8, const TextSettings& settings, float width, float height) {
  const std::vector<Char> chars = CharsOf(utf8, settings.richText);
  if (!settings.bestFit) return LayoutAtSize(chars, settings, std::max(1, settings.fontSize), width, height);
  const int low = std::max(1, std::min(settings.minSize, settings.maxSize));
  for (int size = std::max(low, settings.maxSize); size > low; --size) {
    TextLayout layout = LayoutAtSize(chars, settings, size, width, height);
    if (Fits(layout)) return layout;
  }
  return LayoutAtSize(chars, settings, low, width, height);
}

std::shared_ptr<Texture> RasterizeText(const TextLayout& layout, Color baseColor) {
  const int w = std::max(1, static_cast<int>(std::ceil(layout.width)));
  const int h = std::max(1, static_cast<int>(std::ceil(layout.height)));
  auto texture = std::make_shared<Texture>("text", w, h);
  if (!layout.fonts || !texture->surface()) return texture;
  // Font 0 sets the baseline for all runs. With ascent 12 there and 15 in a fallback font, the
  // fallback run is drawn 3 pixels higher, so both sit on one baseline.
  const int baseline = layout.fonts->ascent(0);
  for (const TextLine& line : layout.lines) {
    for (const TextRun& run : line.runs) {
      if (run.utf8.empty() || run.font >= layout.fonts->fontCount()) continue;
      const Color c = run.color.value_or(baseColor);
      SDL_Color color{Byte(c.r), Byte(c.g), Byte(c.b), 255};
      SDL_Surface* rendered = TTF_RenderUTF8_Blended(layout.fonts->font(run.font), run.utf8.c_str(), color);
      if (!rendered) continue;
      // Composite reads four-byte pixels with alpha last, so the rendered surface is converted
      // first.
      SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(rendered);
      if (!rgba) continue;
      const int y = static_cast<int>(line.top) + baseline - layout.fonts->ascent(run.font);
      Composite(texture->surface(), rgba, static_cast<int>(run.x), y);
      SDL_FreeSurface(rgba);
    }
  }
  texture->MarkChanged();
  return texture;
}

}  // namespace engine
