// Font opening through SDL_ttf, per-glyph fallback and a per-size cache.
#include "engine/render/font_library.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <map>

#include <SDL2/SDL_ttf.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// Sets are keyed by clamped pixel size and all built from the current faces, so changing the faces
// has to empty the sets.
struct Library {
  std::vector<FontFace> faces = FontLibrary::DefaultFaces();
  std::map<int, std::shared_ptr<FontSet>> sets;
};

Library& TheLibrary() {
  static Library library;
  return library;
}

// A font file's bytes, mapped once for the whole process: every size of it reads glyphs from memory
// instead of seeking and reading the file for each one. Never unmapped, since a font of any size may be
// open until the very end.
struct Mapping {
  const void* data = nullptr;
  std::size_t size = 0;
};

// An empty Mapping stands for any failure. The mapping outlives the descriptor, which can
// therefore be closed at once.
Mapping MapFile(const std::string& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat info {};
  Mapping mapping;
  // mmap rejects a length of zero, and OpenFont hands the size to SDL as an int, hence both
  // limits.
  if (::fstat(fd, &info) == 0 && info.st_size > 0 && info.st_size <= INT_MAX) {
    void* data = ::mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
    if (data != MAP_FAILED) mapping = {data, static_cast<std::size_t>(info.st_size)};
  }
  ::close(fd);
  return mapping;
}

// The font at one size, read from the mapped file; from the file itself where it cannot be mapped.
TTF_Font* OpenFont(const FontFace& face, int pixelSize) {
  static std::map<std::string, Mapping> mapped;
  auto it = mapped.find(face.file);
  // A failed mapping is stored too, so later sizes go straight to opening by file name without
  // trying to map again.
  if (it == mapped.end()) it = mapped.emplace(face.file, MapFile(face.file)).first;
  const Mapping& mapping = it->second;
  if (!mapping.data) return TTF_OpenFontIndex(face.file.c_str(), pixelSize, face.index);
  SDL_RWops* bytes = SDL_RWFromConstMem(mapping.data, static_cast<int>(mapping.size));
  // The 1 gives the SDL_RWops to SDL_ttf, which closes it with the font; the mapped bytes
  // themselves stay.
  return bytes ? TTF_OpenFontIndexRW(bytes, 1, pixelSize, face.index) : nullptr;
}

bool EnsureTtf() {
  if (TTF_WasInit()) return true;
  if (TTF_Init() == 0) return true;
  Log::Error(std::string("font engine could not start: ") + TTF_GetError());
  return false;
}

}  // namespace

// Faces that fail before the first success are dropped, so slot 0, if there is one, holds an open
// font. Later faces are stored untried. If the first of four is missing and the second opens, the
// set has three slots and index 0 is the second face.
FontSet::FontSet(const std::vector<FontFace>& faces, int pixelSize) : pixelSize_(pixelSize) {
  // Leaves the set without fonts, which FontLibrary::Get turns into null.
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

// Slots that were never tried or failed to open hold null and are passed over.
FontSet::~FontSet() {
  for (const Slot& slot : fonts_) {
    if (slot.font) TTF_CloseFont(slot.font);
  }
}

TTF_Font* FontSet::Open(Slot& slot) const {
  if (slot.tried) return slot.font;
  // Marked before the attempt, so a font that fails is not opened again by this set.
  slot.tried = true;
  slot.font = OpenFont(slot.face, pixelSize_);
  // Shared by all sets, so a missing file is reported once and not once per pixel size.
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

// Asking for each font in order opens it on demand, and the search stops at the first match. The
// answer is cached even when it is the fallback 0, so a glyph that no font has does not walk the
// chain again.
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
  // The font index fills the upper 32 bits and the code point the lower: font 1 with U+0041 gives
  // 0x100000041.
  const std::uint64_t key = (static_cast<std::uint64_t>(font) << 32) | codePoint;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
  // A glyph without metrics counts as zero wide, and that zero is cached like any other advance.
  if (TTF_GlyphMetrics32(chosen, codePoint, &minx, &maxx, &miny, &maxy, &advance) != 0) advance = 0;
  cache.emplace(key, static_cast<float>(advance));
  return static_cast<float>(advance);
}

int FontSet::lineSkip() const {
  // The front font needs no null check, because the constructor admits a first slot only once it
  // has opened.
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
  // Sets already handed out live on with their old faces through their shared pointers; the next
  // Get builds from the new ones.
  library.sets.clear();
}

std::shared_ptr<FontSet> FontLibrary::Get(int pixelSize) {
  // Clamped before the lookup, so 0 and 1 share one set, as do 500 and anything larger.
  pixelSize = std::clamp(pixelSize, 1, 500);
  Library& library = TheLibrary();
  if (auto it = library.sets.find(pixelSize); it != library.sets.end()) return it->second;
  auto set = std::make_shared<FontSet>(library.faces, pixelSize);
  // A set without fonts is not cached, so the next call for this size tries again.
  if (set->fontCount() == 0) return nullptr;
  library.sets.emplace(pixelSize, set);
  return set;
}

}  // namespace engine
