// Built-in resources by path ("ItemIcons/12"): the app's resource folder first, then pluggable providers.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/package_archive.h"

namespace engine::assets {

// The raw asset behind a path: its kind, its bytes and, for sprites, where it sits in its picture.
struct ResourceData {
  AssetKind kind = AssetKind::kText;
  std::string bytes;
  std::optional<SpriteInfo> sprite;
  std::string origin;  // where it came from, for log lines
};

// Serves assets by name and kind (packages plug in here); none when it holds no such asset.
class ResourceProvider {
 public:
  virtual ~ResourceProvider() = default;
  virtual std::optional<ResourceData> Find(std::string_view name, AssetKind kind) const = 0;
};

// Files in the search folder, by kind:
//   texture, sprite   <path>.png (a sprite may have <path>.sprite.json: {"x","y","width","height",
//                     "pivotX","pivotY","pixelsPerUnit"}, rectangle from the top left)
//   template          <path>.prefab.json
//   material          <path>.mat.json
//   scene             <path>.scene.json
//   text              <path>.txt, <path>.xml or <path>.json
//   audio             <path>.wav or <path>.ogg
class Resources {
 public:
  static void SetSearchFolder(std::filesystem::path folder);
  static const std::filesystem::path& searchFolder();
  // Later providers are asked first, so a package loaded later wins over an earlier one.
  static void AddProvider(std::shared_ptr<const ResourceProvider> provider);
  static void RemoveProvider(const ResourceProvider* provider);
  // A missing path, an unsafe one ("..", absolute) or one holding another kind gives none.
  static std::optional<ResourceData> Load(std::string_view path, AssetKind kind);
  // Back to no folder and no providers (tests).
  static void Reset();
};

// True for a relative path of plain names: no "..", no "." parts, no root, no backslash, no NUL.
bool IsSafeResourcePath(std::string_view path);

}  // namespace engine::assets
