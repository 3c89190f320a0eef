// Picture cache over the resources: decoded once per path, misses reported once.
#include "engine/render/picture_library.h"

#include <cstring>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/assets/resources.h"
#include "engine/base/log.h"

namespace engine {
namespace {

// Textures and sprites are cached separately, and only successes are kept; failed paths go to
// `reported`, which limits the logging and nothing else.
struct Cache {
  std::unordered_map<std::string, std::shared_ptr<Texture>> textures;
  std::unordered_map<std::string, std::shared_ptr<Sprite>> sprites;
  std::set<std::string, std::less<>> reported;
};

Cache& TheCache() {
  static Cache cache;
  return cache;
}

std::string LastPart(std::string_view path) {
  auto slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

void ReportMissing(std::string_view path) {
  // insert reports true only for a new path, so a path missing both as a texture and as a sprite
  // is logged once.
  if (TheCache().reported.insert(std::string(path)).second)
    Log::Warning("picture not found: \"" + std::string(path) + "\"");
}

// Decodes the bytes and cuts out the sprite's rectangle, turning its y over: in a texture 64 high,
// a rectangle at y 0 with height 16 starts at 64 - 0 - 16 = 48 from the bottom.
std::shared_ptr<Sprite> SpriteFrom(const assets::ResourceData& data, std::string_view path) {
  auto texture = Texture::FromImageBytes(LastPart(path), data.bytes);
  if (!texture) return nullptr;
  assets::SpriteInfo info;
  if (data.sprite) info = *data.sprite;
  // Without a usable size the sprite covers the whole picture; pivot and pixels per unit are still
  // taken from the info.
  if (info.width <= 0 || info.height <= 0) {
    info.x = info.y = 0;
    info.width = texture->width();
    info.height = texture->height();
  }
  // Package rectangles count from the top left; sprites count from the bottom left.
  Rect rect{static_cast<float>(info.x), static_cast<float>(texture->height() - info.y - info.height),
            static_cast<float>(info.width), static_cast<float>(info.height)};
  auto sprite = Sprite::Create(texture, rect, {info.pivotX, info.pivotY}, info.pixelsPerUnit);
  if (sprite) sprite->SetName(LastPart(path));
  return sprite;
}

}  // namespace

std::shared_ptr<Texture> Pictures::LoadTexture(std::string_view path) {
  Cache& cache = TheCache();
  if (auto it = cache.textures.find(std::string(path)); it != cache.textures.end()) return it->second;
  auto data = assets::Resources::Load(path, assets::AssetKind::kTexture);
  std::shared_ptr<Texture> texture = data ? Texture::FromImageBytes(LastPart(path), data->bytes) : nullptr;
  // Covers both a path without data and bytes that do not decode. Neither is cached, so each later
  // call asks the resources again, and a picture that has since become available is found.
  if (!texture) {
    ReportMissing(path);
    return nullptr;
  }
  cache.textures.emplace(std::string(path), texture);
  return texture;
}

// The sprite decodes a texture of its own, so it does not share the one LoadTexture caches for the
// same path.
std::shared_ptr<Sprite> Pictures::LoadSprite(std::string_view path) {
  Cache& cache = TheCache();
  if (auto it = cache.sprites.find(std::string(path)); it != cache.sprites.end()) return it->second;
  auto data = assets::Resources::Load(path, assets::AssetKind::kSprite);
  std::shared_ptr<Sprite> sprite = data ? SpriteFrom(*data, path) : nullptr;
  if (!sprite) {
    ReportMissing(path);
    return nullptr;
  }
  cache.sprites.emplace(std::string(path), sprite);
  return sprite;
}

std::shared_ptr<Sprite> Pictures::SpriteFromAsset(const assets::ResourceData& data, std::string_view name) {
  return SpriteFrom(data, name);
}

std::shared_ptr<Sprite> Pictures::SpriteOrPlaceholder(std::string_view path) {
  if (auto sprite = LoadSprite(path)) return sprite;
  return Placeholder();
}

FieldParse Pictures::SpriteField(std::shared_ptr<Sprite>& member) {
  // The lambda keeps a reference to `member`, which must therefore outlive the returned parser.
  return SetField<std::string>([&member](const std::string& path) { member = SpriteOrPlaceholder(path); });
}

std::shared_ptr<Sprite> Pictures::Placeholder() {
  // Built on first use and kept outside the cache, so ClearCache leaves it alone and every caller
  // gets the same sprite.
  static const std::shared_ptr<Sprite> placeholder = [] {
    constexpr int kSize = 16;
    auto texture = std::make_shared<Texture>("missing", kSize, kSize);
    std::uint32_t* px = texture->pixels();
    const std::uint8_t magenta[4] = {255, 0, 255, 255};
    const std::uint8_t black[4] = {0, 0, 0, 255};
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        // Squares are 4 pixels wide: x 0 to 3 in the top rows gives 0, magenta, and x 4 gives 1,
        // black.
        const std::uint8_t* c = ((x / 4 + y / 4) % 2 == 0) ? magenta : black;
        // Copying bytes keeps the order red, green, blue, alpha in memory whatever the machine's
        // byte order.
        std::memcpy(&px[y * kSize + x], c, 4);
      }
    }
    auto sprite = Sprite::FromTexture(texture, 16.0f);
    sprite->SetName("missing");
    sprite->MarkPlaceholder();
    return sprite;
  }();
  return placeholder;
}

std::shared_ptr<Texture> Pictures::White() {
  static const std::shared_ptr<Texture> white = [] {
    auto texture = std::make_shared<Texture>("white", 4, 4);
    // 16 pixels of 4 bytes, all 0xff, which makes the alpha opaque too.
    std::memset(texture->pixels(), 0xff, 4 * 4 * 4);
    return texture;
  }();
  return white;
}

void Pictures::ClearCache() {
  // Pictures still held elsewhere survive through their shared pointers, but loading the same path
  // again then gives a different object.
  TheCache() = Cache{};
}

}  // namespace engine
