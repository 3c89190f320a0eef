// The fonts text is drawn with: Noto Sans, Noto Sans Arabic, Noto Sans CJK SC, then DejaVu, chosen per glyph.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace engine {

struct FontFace {
  std::string file;
  int index = 0;  // face inside a collection (.ttc)
};

// One pixel size of the whole fallback chain. The first font that opens is opened at once; the others
// only when a glyph is first looked for past the ones before them, so text the first font covers never
// reads the large fallback fonts.
class FontSet {
 public:
  FontSet(const std::vector<FontFace>& faces, int pixelSize);
  ~FontSet();
  FontSet(const FontSet&) = delete;
  FontSet& operator=(const FontSet&) = delete;

  int pixelSize() const { return pixelSize_; }
  // The first font that has the glyph; the first font of all when none has it. -1 without fonts.
  int FontFor(char32_t codePoint) const;
  // Null for a font of the chain that could not be opened.
  TTF_Font* font(int index) const;
  int fontCount() const { return static_cast<int>(fonts_.size()); }
  float Advance(int font, char32_t codePoint) const;
  // Line height and ascent of the first font, which set the line grid.
  int lineSkip() const;
  int ascent(int font = 0) const;

 private:
  struct Slot {
    FontFace face;
    TTF_Font* font = nullptr;
    bool tried = false;
  };

  TTF_Font* Open(Slot& slot) const;

  int pixelSize_;
  // From the first font that opened on; the rest of the chain as it comes.
  mutable std::vector<Slot> fonts_;
  mutable std::unordered_map<char32_t, int> fontOf_;
  mutable std::unordered_map<std::uint64_t, float> advance_;
};

class FontLibrary {
 public:
  // The default chain from the system's font folders; fonts that are missing are logged once and skipped.
  static std::vector<FontFace> DefaultFaces();
  static void SetFaces(std::vector<FontFace> faces);
  // Shared per pixel size; none when no font of the chain could be opened.
  static std::shared_ptr<FontSet> Get(int pixelSize);
};

}  // namespace engine
