// Package archives: a zip of named assets described by a manifest, read whole and checked before use.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::assets {

// A package that cannot be read: the message says which file and what is wrong with it.
struct PackageError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

enum class AssetKind { kTexture, kSprite, kTemplate, kText, kMaterial, kScene, kAudio };

std::string_view AssetKindName(AssetKind kind);
std::optional<AssetKind> ParseAssetKind(std::string_view name);

// Where a sprite sits in its picture (pixels, origin top left) and how it is placed in the world.
struct SpriteInfo {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  float pivotX = 0.5f;  // fraction of the rectangle, 0 = left
  float pivotY = 0.5f;  // fraction of the rectangle, 0 = bottom
  float pixelsPerUnit = 100.0f;
};

struct AssetInfo {
  std::string name;
  AssetKind kind = AssetKind::kText;
  std::string file;                  // path inside the package
  std::optional<SpriteInfo> sprite;  // sprites only
};

// Name of the manifest file at the root of every package.
inline constexpr std::string_view kManifestName = "manifest.json";

// Read side. Opening checks the archive, the manifest and every asset file (sizes, checksums, picture
// headers, JSON of templates, materials and scenes); any fault refuses the whole package.
class PackageArchive {
 public:
  static PackageArchive FromBytes(std::string bytes, std::string_view label = "package");
  static PackageArchive FromFile(const std::filesystem::path& path);
  // An unpacked package (the app's built-in resources): the manifest and the files it names.
  static PackageArchive FromFolder(const std::filesystem::path& folder);

  const std::vector<AssetInfo>& Assets() const { return assets_; }
  const AssetInfo* Find(std::string_view name, AssetKind kind) const;
  // The asset's bytes, or nothing when the package holds no asset of that name and kind.
  std::optional<std::string> Read(std::string_view name, AssetKind kind) const;
  // The same without a copy; the view lives as long as the archive.
  std::optional<std::string_view> View(std::string_view name, AssetKind kind) const;
  // Names of every asset of one kind, in manifest order (for a scene package: its scene paths).
  std::vector<std::string> Names(AssetKind kind) const;

 private:
  static PackageArchive ReadBytes(std::string bytes, std::string_view label);
  static PackageArchive ReadFolder(const std::filesystem::path& folder, std::string_view label);

  std::vector<AssetInfo> assets_;
  std::map<std::string, std::string, std::less<>> files_;  // file path -> bytes
};

// Write side, used by the content tool.
class PackageWriter {
 public:
  // Adds an asset; an empty info.file gets a path made from the kind and the name. Two assets may share
  // one file (a texture and a sprite cut from it) by naming the same path with the same bytes.
  void Add(AssetInfo info, std::string bytes);
  std::string ToBytes() const;
  void WriteFile(const std::filesystem::path& path) const;
  void WriteFolder(const std::filesystem::path& folder) const;

 private:
  std::string ManifestJson() const;
  std::vector<AssetInfo> assets_;
  std::map<std::string, std::string, std::less<>> files_;
};

}  // namespace engine::assets
