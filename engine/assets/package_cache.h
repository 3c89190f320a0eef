// Downloadable packages kept in a cache on disk keyed by address and version; loaded packages serve
// their assets through Resources.
#pragma once

#include <cstddef>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/assets/package_archive.h"
#include "engine/assets/resources.h"
#include "engine/core/object.h"

namespace engine {
class HttpClient;
template <class T>
class Completion;
}  // namespace engine

namespace engine::assets {

// A loaded package; it reads as unloaded (and serves nothing) once the cache unloads it.
class Package final : public Object, public ResourceProvider {
 public:
  Package(std::string url, int version, PackageArchive archive);

  const std::string& url() const { return url_; }
  int version() const { return version_; }
  bool loaded() const { return IsAlive(); }
  const PackageArchive& archive() const { return archive_; }

  std::optional<ResourceData> Find(std::string_view name, AssetKind kind) const override;
  std::optional<std::string> ReadText(std::string_view name) const;
  // The same without a copy, for long texts read once; valid while this handle is held.
  std::optional<std::string_view> ViewText(std::string_view name) const;
  // The scene paths of a scene package, in manifest order.
  std::vector<std::string> ScenePaths() const { return archive_.Names(AssetKind::kScene); }

 private:
  friend class PackageCache;
  void Unload() { MarkDestroyed(); }

  std::string url_;
  int version_;
  PackageArchive archive_;
};

struct PackageResult {
  std::shared_ptr<Package> package;  // none on failure
  std::string error;                 // why it failed, for the log (never a secret)
  bool fromCache = false;            // served from the cache folder or an earlier load, not downloaded
  bool Ok() const { return package != nullptr; }
};

class PackageCache {
 public:
  // Far above any package of the game; a larger download, counted after decompression, is a failed one.
  static constexpr std::size_t kMaxPackageDownloadBytes = std::size_t{256} << 20;

  PackageCache(std::filesystem::path folder, HttpClient& http);
  ~PackageCache();
  PackageCache(const PackageCache&) = delete;
  PackageCache& operator=(const PackageCache&) = delete;

  // The cache is usable (its folder exists and was read).
  bool ready() const { return ready_; }
  // Deletes every cached package file; loaded packages stay loaded.
  void ClearAll();
  // Served from the cache when it holds this address and version, else downloaded (within
  // kMaxPackageDownloadBytes), checked whole and stored under them. A corrupt cache entry or download is
  // discarded, never loaded half-way.
  // A second request for a package loaded under the same pair gives that package.
  Completion<PackageResult> Request(std::string url, int version);
  // Unloads a package and everything loaded from it; its handle reads as unloaded.
  void Unload(const std::shared_ptr<Package>& package);
  // Unloads it and deletes its cache entry, so the next request downloads it: for a cached package that
  // reads as a package but does not hold what its address serves (another address's entry, say).
  void Discard(const std::shared_ptr<Package>& package);
  void UnloadAll();

  // Starts reading and checking the cached entry of this address and version on a thread of its own, so
  // a later Request finds it read; what that Request gives and logs is the same as without it.
  void ReadAhead(const std::string& url, int version);

  std::filesystem::path EntryPath(std::string_view url, int version) const;
  bool IsCached(std::string_view url, int version) const;

 private:
  std::shared_ptr<Package> Load(std::string url, int version, PackageArchive archive);
  std::optional<PackageArchive> ReadEntry(const std::filesystem::path& path);
  void StoreEntry(const std::filesystem::path& path, const std::string& bytes);

  std::filesystem::path folder_;
  HttpClient& http_;
  bool ready_ = false;
  std::map<std::pair<std::string, int>, std::shared_ptr<Package>> loaded_;
  // Entries read ahead, by path; a write or removal of the entry drops its reading.
  std::map<std::filesystem::path, std::future<PackageArchive>> readingAhead_;
};

}  // namespace engine::assets
