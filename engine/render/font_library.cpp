// Font opening through SDL_ttf, per-glyph fallback and a per-size cache.
#include "engine/render/font_library.h"

#include <algorithm>
#include <map>

#include <SDL2/SDL_ttf.h>

#include "engine/base/log.h"

namespace engine {
namespace {

struct Library {
  std::vector<FontFace> faces = FontLibrary::DefaultFaces();
  std::map<int, std::shared_ptr<FontSet>> sets;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  Log::Error(std::string("font engine could not start: ") + TTF_GetError());
  return false;
}

}  // namespace

FontSet::FontSet(const std::vector<FontFace>& faces, int pixelSize) : pixelSize_(pixelSize) {
  if (!EnsureTtf()) return;
  for (const FontFace& face : faces) {
    if (fonts_.empty()) {
      Slot first{face};
      if (Open(first)) fonts_.push_back(first);
      continue;
    }
    fonts_.push_back(Slot{face});
  }
}

FontSet::~FontSet() {
  for (const Slot& slot : fonts_) {
    if (slot.font) TTF_CloseFont(slot.font);
  }
}

TTF_Font* FontSet::Open(Slot& slot) const {
  if (slot.tried) return slot.font;
  slot.tried = true;
  slot.font = TTF_OpenFontIndex(slot.face.file.c_str(), pixelSize_, slot.face.index);
  static std::vector<std::string> reported;
  if (!slot.font && std::find(reported.begin(), reported.end(), slot.face.file) == reported.end()) {
    reported.push_back(slot.face.file);
    Log::Warning("font not available: " + slot.face.file);
  }
  return slot.font;
}

TTF_Font* FontSet::font(int index) const {
  if (index < 0 || index >= fontCount()) return nullptr;
  return Open(fonts_[static_cast<std::size_t>(index)]);
}

int FontSet::FontFor(char32_t codePoint) const {
  if (fonts_.empty()) return -1;
  auto& cache = fontOf_;
  if (auto it = cache.find(codePoint); it != cache.end()) return it->second;
  int chosen = 0;
  for (int i = 0; i < fontCount(); ++i) {
    TTF_Font* candidate = font(i);
    if (candidate && TTF_GlyphIsProvided32(candidate, codePoint)) {
      chosen = i;
      break;
    }
  }
  cache.emplace(codePoint, chosen);
  return chosen;
}

float FontSet::Advance(int font, char32_t codePoint) const {
  TTF_Font* chosen = this->font(font);
  if (!chosen) return 0;
  auto& cache = advance_;
  const std::uint64_t key = (static_cast<std::uint64_t>(font) << 32) | codePoint;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  if (TTF_GlyphMetrics32(chosen, codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  cache.emplace(key, static_cast<float>(advance));
  return static_cast<float>(advance);
}

int FontSet::lineSkip() const {
  return fonts_.empty() ? pixelSize_ : TTF_FontLineSkip(fonts_.front().font);
}

int FontSet::ascent(int font) const {
  TTF_Font* chosen = this->font(font);
  return chosen ? TTF_FontAscent(chosen) : pixelSize_;
}

std::vector<FontFace> FontLibrary::DefaultFaces() {
  return {{"/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf", 0},
          {"/usr/share/fonts/truetype/noto/NotoSansArabic-Regular.ttf", 0},
          {"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 2},
          {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 0}};
}

void FontLibrary::SetFaces(std::vector<FontFace> faces) {
  Library& library = TheLibrary();
  library.faces = std::move(faces);
  library.sets.clear();
}

std::shared_ptr<FontSet> FontLibrary::Get(int pixelSize) {
  pixelSize = std::clamp(pixelSize, 1, 500);
  Library& library = TheLibrary();
  if (auto it = library.sets.find(pixelSize); it != library.sets.end()) return it->second;
  auto set = std::make_shared<FontSet>(library.faces, pixelSize);
  if (set->fontCount() == 0) return nullptr;
  library.sets.emplace(pixelSize, set);
  return set;
}

}  // namespace engine
